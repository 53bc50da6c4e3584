#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/platform/SqliteStatement.h"
#include "engine/backend/platform/SqliteTable.h"

struct sqlite3;

namespace hl {

// One connection to an SQLite database file. Every statement outside an
// explicit transaction is committed at once, so a killed process loses at
// most the write it was in.
class SqliteDatabase {
public:
    // Opens the database file at `path`, making it owner-only (0600) when it
    // is missing; its folder must exist. The file must be ours: marked with
    // `applicationId`, or a new empty database. Tables of `tables` that it
    // lacks are made. A file that is not a database, is damaged, belongs to
    // another program or holds one of `tables` in another layout is never
    // changed: it is moved aside to "NAME.corrupt-YYYYMMDD-HHMMSS" (with a
    // further "-2", "-3"... rather than over an earlier one), one line on
    // `log` names both files, and a new database takes its place.
    // Any other failure (no access, a locked file) throws SqliteError.
    static std::shared_ptr<SqliteDatabase> Open(const std::filesystem::path& path, std::uint32_t applicationId,
                                                const std::vector<SqliteTable>& tables, std::ostream& log);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL without parameters: schema and pragmas, never values.
    void Exec(const std::string& sql);

    SqliteStatement Prepare(const std::string& sql);

    const std::filesystem::path& Path() const { return _path; }

private:
    SqliteDatabase(std::filesystem::path path, sqlite3* db);

    std::filesystem::path _path;
    sqlite3* _db = nullptr;
};

}  // namespace hl
