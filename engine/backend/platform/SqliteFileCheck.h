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

// Opens the file read-only and checks it: it must pass SQLite's quick check,
// carry `applicationId` (or be new and empty) and hold nothing but `tables`
// exactly as their statements make them: no other table, index, view or
// trigger. `problem` is why it cannot be used as ours, empty when it can;
// the connection is null when the file could not be read at all. With
// `withSidecars` the log beside it is read too, with its index file only
// read while that serves (else SQLite may repair it); without, nothing but
// the file is read. A refusal of the machine (SqliteError::IsRefusal) is
// thrown.
sqlite3* OpenChecked(const std::filesystem::path& path, bool withSidecars, std::uint32_t applicationId,
                     const std::vector<SqliteTable>& tables, std::string& problem);

// The problem of OpenChecked, the connection closed.
std::string FindFileProblem(const std::filesystem::path& path, bool withSidecars, std::uint32_t applicationId,
                            const std::vector<SqliteTable>& tables);

// Moves the file (unless `sidecarsOnly`) and its sidecar files to
// "NAME.corrupt-YYYYMMDD-HHMMSS" (with "-2", "-3"... rather than over an
// earlier one); returns that name.
std::filesystem::path MoveAside(const std::filesystem::path& path, bool sidecarsOnly);

// Moves one sidecar (`suffix` of kSqliteSidecarSuffixes) the same way;
// returns its new name.
std::filesystem::path MoveSidecarAside(const std::filesystem::path& path, const char* suffix);

}  // namespace hl
