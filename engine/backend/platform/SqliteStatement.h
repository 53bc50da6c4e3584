#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace hl {

class SqliteSharedRead;

// A prepared statement. Parameters are bound by their 1-based index and
// columns read by their 0-based index. Call Reset() when done with the rows,
// so that no read stays open. A statement made with the connection's shared
// read joins it (see SqliteSharedRead).
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, const std::string& sql, std::shared_ptr<SqliteSharedRead> sharedRead = nullptr);
    ~SqliteStatement();

    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;

    void BindInt(int index, std::int64_t value);
    void BindDouble(int index, double value);
    void BindText(int index, std::string_view value);
    void BindNull(int index);

    // Runs to the next row: true when a row is ready, false when done.
    bool Step();

    // Ends the run and clears every binding.
    void Reset();

    bool ColumnIsNull(int column) const;
    std::int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

private:
    void Check(int result) const;

    sqlite3* _db = nullptr;
    sqlite3_stmt* _statement = nullptr;
    std::shared_ptr<SqliteSharedRead> _sharedRead;
};

}  // namespace hl
