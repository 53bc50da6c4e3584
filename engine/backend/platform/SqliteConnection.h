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

// How a read-only connection reads the files beside the database.
enum class SidecarReading {
    // The file alone, as it is, without a lock: the log beside it is not read.
    FileAlone,
    // The log too, with the index file beside it only read (SQLite builds
    // its own index in memory when the file's is stale).
    IndexReadOnly,
    // The log too, as SQLite reads it; it may make or repair the index file.
    Sidecars,
};

// A read-only connection that writes nothing beyond what `reading` allows:
// no checkpoint when it closes, temporary data in memory.
sqlite3* OpenReadOnlySqliteConnection(const std::filesystem::path& path, SidecarReading reading);

// Runs SQL without parameters; throws SqliteError.
void ExecSql(sqlite3* db, const std::string& sql);

}  // namespace hl
