#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/platform/SqliteTable.h"

struct sqlite3;

namespace hl {

// Files SQLite keeps beside a database while it is in use.
extern const char* const kSqliteSidecarSuffixes[3];

// A file that has content must begin with SQLite's header; SQLite itself
// would take a file shorter than its header for a new database.
bool HasSqliteHeader(const std::filesystem::path& path);

// The file's header says it keeps a write-ahead log, so that a rollback
// journal beside it was not written for it.
bool KeepsWriteAheadLog(const std::filesystem::path& path);

bool AnySidecarExists(const std::filesystem::path& path);

// Why the file, read-only, cannot be used as ours; empty when it can. It
// must pass SQLite's quick check, carry `applicationId` (or be new and
// empty) and hold nothing but `tables` exactly as their statements make
// them: no other table, index, view or trigger. With `withSidecars` the
// write-ahead log beside it is read too. Nothing is written, unless reading
// the log makes SQLite's shared index file beside it. A refusal of the
// machine (SqliteError::IsRefusal) is thrown; any other failure is a problem.
std::string FindFileProblem(const std::filesystem::path& path, bool withSidecars, std::uint32_t applicationId,
                            const std::vector<SqliteTable>& tables);

// The same for an open connection.
std::string FindProblemIn(sqlite3* db, std::uint32_t applicationId, const std::vector<SqliteTable>& tables);

// Moves the file (unless `sidecarsOnly`) and its sidecar files to
// "NAME.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3"... rather than over an
// earlier one); returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& path, bool sidecarsOnly);

// Moves one sidecar (`suffix` of kSqliteSidecarSuffixes) the same way;
// returns its new name.
std::filesystem::path MoveSidecarAside(const std::filesystem::path& path, const char* suffix);

}  // namespace hl
