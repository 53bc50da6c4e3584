#pragma once

#include <filesystem>
#include <string>

struct sqlite3;

namespace hl {

// How long a statement waits for another connection's lock while a file is
// opened and checked.
constexpr int kOpeningBusyMilliseconds = 5000;

// Opens a connection with extended result codes on; throws SqliteError
// naming `path`. `name` is the path itself or a "file:" URI.
sqlite3* OpenSqliteConnection(const std::filesystem::path& path, const std::string& name, int flags);

// A read-only connection that writes nothing anywhere: no checkpoint when it
// closes, temporary data in memory, the log's index file beside it only
// read. With `withSidecars` it reads the write-ahead log beside the file
// (making the index file only when there is none); without, it reads the
// file alone, as it is, and takes no lock.
sqlite3* OpenReadOnlySqliteConnection(const std::filesystem::path& path, bool withSidecars);

// Runs SQL without parameters; throws SqliteError.
void ExecSql(sqlite3* db, const std::string& sql);

}  // namespace hl
