/*
 * Wraps one prepared SQLite statement: the SQL is compiled at construction, and a failed prepare,
 * bind or step is thrown as SqliteError. Bindings and the current row live in the SQLite handle,
 * so a use goes in order: bind, Step, read columns while Step gives true, then Reset.
 */
#include "engine/backend/platform/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

#include "engine/backend/platform/SqliteError.h"
#include "engine/backend/platform/SqliteSharedRead.h"

namespace hl {

SqliteStatement::SqliteStatement(sqlite3* db, const std::string& sql, std::shared_ptr<SqliteSharedRead> sharedRead)
    : _db(db), _sharedRead(std::move(sharedRead)) {
    const int result = sqlite3_prepare_v2(db, sql.c_str(), static_cast<int>(sql.size()), &_statement, nullptr);
    if (result != SQLITE_OK) {
        // The destructor does not run for a constructor that throws. Nothing leaks, as a failed
        // prepare leaves the handle null.
        throw SqliteError(result, std::string(sqlite3_errmsg(db)) + " (in: " + sql + ")", sqlite3_system_errno(db));
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(_statement); }

// The source is left with a null handle, which sqlite3_finalize accepts as a no-op, so just one
// object finalizes the statement.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : _db(std::exchange(other._db, nullptr)),
      _statement(std::exchange(other._statement, nullptr)),
      _sharedRead(std::move(other._sharedRead)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old handle must go before it is overwritten; the self check above keeps an object
        // from finalizing the statement it is to keep.
        sqlite3_finalize(_statement);
        _db = std::exchange(other._db, nullptr);
        _statement = std::exchange(other._statement, nullptr);
        _sharedRead = std::move(other._sharedRead);
    }
    return *this;
}

void SqliteStatement::Check(const int result) const {
    if (result != SQLITE_OK) {
        throw SqliteError(result, sqlite3_errmsg(_db), sqlite3_system_errno(_db));
    }
}

void SqliteStatement::BindInt(const int index, const std::int64_t value) {
    Check(sqlite3_bind_int64(_statement, index, value));
}

void SqliteStatement::BindDouble(const int index, const double value) {
    Check(sqlite3_bind_double(_statement, index, value));
}

void SqliteStatement::BindText(const int index, const std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text during the call, so the view may point to a
    // temporary.
    Check(sqlite3_bind_text64(_statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

void SqliteStatement::BindNull(const int index) { Check(sqlite3_bind_null(_statement, index)); }

bool SqliteStatement::Step() {
    if (_sharedRead) {
        // Goes before the step, as it may begin or commit the transaction that decides where the
        // step runs.
        _sharedRead->BeforeStep(_statement);
    }
    const int result = sqlite3_step(_statement);
    if (result == SQLITE_ROW) {
        return true;
    }
    if (result == SQLITE_DONE) {
        return false;
    }
    // The error is reported again by the reset; keep the statement usable.
    const std::string message = sqlite3_errmsg(_db);
    const int systemError = sqlite3_system_errno(_db);
    sqlite3_reset(_statement);
    throw SqliteError(result, message, systemError);
}

void SqliteStatement::Reset() {
    // A reset alone keeps the bindings. With them cleared, a parameter not bound for the next run
    // is NULL, not the value of the last one.
    sqlite3_reset(_statement);
    sqlite3_clear_bindings(_statement);
}

bool SqliteStatement::ColumnIsNull(const int column) const {
    return sqlite3_column_type(_statement, column) == SQLITE_NULL;
}

std::int64_t SqliteStatement::ColumnInt(const int column) const { return sqlite3_column_int64(_statement, column); }

double SqliteStatement::ColumnDouble(const int column) const { return sqlite3_column_double(_statement, column); }

std::string SqliteStatement::ColumnText(const int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(_statement, column));
    // Asked for after the text, as the call above may convert the value to UTF-8 and this counts
    // the converted bytes. SQL NULL comes out as an empty string; ColumnIsNull tells the two
    // apart.
    const int size = sqlite3_column_bytes(_statement, column);
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace hl
