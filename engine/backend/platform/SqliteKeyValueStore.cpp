/*
 * Stores ints, floats and strings under text keys in one table, through statements prepared once
 * and reused for every call. A setter resets the write statement, binds the value and hands over
 * to Write, which adds key and kind and runs it. A getter has Read find the row, takes the value
 * only if the stored kind matches, and otherwise returns the caller's default. Since the
 * statements are shared by all calls, each use must end with a reset. Grouping of writes and of
 * reads is left to the database connection.
 */
#include "engine/backend/platform/SqliteKeyValueStore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/backend/platform/SqliteError.h"

namespace hl {

namespace {

// These words are stored in the kind column and must stay the same as those in the CHECK of
// Table(), or the insert is refused.
const char* const kInt = "int";
const char* const kFloat = "float";
const char* const kString = "string";

// Resets a statement however the scope ends, so that no read stays open.
class ResetOnExit {
public:
    // A getter's return value is built before its locals are destroyed, so the column is read
    // while the row is still there.
    explicit ResetOnExit(SqliteStatement& statement) : _statement(statement) {}
    ~ResetOnExit() { _statement.Reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    SqliteStatement& _statement;
};

// SQLite keeps no NaN: it is stored as NULL and read back as NaN.
float ReadFloat(const SqliteStatement& statement, const int column) {
    if (statement.ColumnIsNull(column)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    return static_cast<float>(statement.ColumnDouble(column));
}

// An integer that another writer stored past 32 bits reads as the nearer
// end of the range, not as its low 32 bits.
std::int32_t ReadInt(const SqliteStatement& statement, const int column) {
    // For example, 3000000000 reads as 2147483647; its low 32 bits would give -1294967296.
    const std::int64_t value = statement.ColumnInt(column);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

// The opening compares this statement with the one stored in the file, so a changed column or even
// changed spacing inside it makes existing files count as having another layout. The value column
// has no type, so it keeps numbers, text and NULL as they were bound.
SqliteTable SqliteKeyValueStore::Table() {
    return {"key_values",
            "CREATE TABLE key_values (key TEXT PRIMARY KEY NOT NULL, "
            "kind TEXT NOT NULL CHECK (kind IN ('int', 'float', 'string')), value) WITHOUT ROWID"};
}

SqliteKeyValueStore::SqliteKeyValueStore(std::shared_ptr<SqliteDatabase> database)
    : _database(std::move(database)),
      _read(_database->Prepare("SELECT kind, value FROM key_values WHERE key = ?")),
      _write(_database->Prepare("INSERT INTO key_values (key, kind, value) VALUES (?, ?, ?) "
                                "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value")),
      _delete(_database->Prepare("DELETE FROM key_values WHERE key = ?")),
      _deleteAll(_database->Prepare("DELETE FROM key_values")),
      _list(_database->Prepare("SELECT key, kind, value FROM key_values ORDER BY key")) {}

// On true the statement still stands on the row, for the caller to read column 1 and then reset.
// Kinds are not converted: after SetInt("a", 5), GetFloat("a", 1.5) returns 1.5.
bool SqliteKeyValueStore::Read(const std::string& key, const char* kind) const {
    _read.Reset();
    _read.BindText(1, key);
    return _read.Step() && _read.ColumnText(0) == kind;
}

// The caller must already have bound the value as parameter 3.
void SqliteKeyValueStore::Write(const std::string& key, const char* kind, SqliteStatement& statement) {
    const ResetOnExit reset(statement);
    statement.BindText(1, key);
    statement.BindText(2, kind);
    Run(statement);
}

void SqliteKeyValueStore::Run(SqliteStatement& statement) {
    try {
        statement.Step();
    } catch (const SqliteError& error) {
        // Noted before the error goes on, so that a later rollback can make room.
        _database->NoteFailedWrite(error);
        throw;
    }
}

std::int32_t SqliteKeyValueStore::GetInt(const std::string& key, const std::int32_t defaultValue) const {
    const ResetOnExit reset(_read);
    return Read(key, kInt) ? ReadInt(_read, 1) : defaultValue;
}

void SqliteKeyValueStore::SetInt(const std::string& key, const std::int32_t value) {
    _write.Reset();
    _write.BindInt(3, value);
    Write(key, kInt, _write);
}

float SqliteKeyValueStore::GetFloat(const std::string& key, const float defaultValue) const {
    const ResetOnExit reset(_read);
    return Read(key, kFloat) ? ReadFloat(_read, 1) : defaultValue;
}

void SqliteKeyValueStore::SetFloat(const std::string& key, const float value) {
    _write.Reset();
    // The row keeps its float kind, so GetFloat returns NaN here and not the default.
    if (std::isnan(value)) {
        _write.BindNull(3);
    } else {
        _write.BindDouble(3, value);
    }
    Write(key, kFloat, _write);
}

std::string SqliteKeyValueStore::GetString(const std::string& key, const std::string& defaultValue) const {
    const ResetOnExit reset(_read);
    return Read(key, kString) ? _read.ColumnText(1) : defaultValue;
}

void SqliteKeyValueStore::SetString(const std::string& key, const std::string& value) {
    _write.Reset();
    _write.BindText(3, value);
    Write(key, kString, _write);
}

// Any kind counts, so this can be true while a getter of another kind returns its default.
bool SqliteKeyValueStore::HasKey(const std::string& key) const {
    const ResetOnExit reset(_read);
    _read.BindText(1, key);
    return _read.Step();
}

void SqliteKeyValueStore::DeleteKey(const std::string& key) {
    const ResetOnExit reset(_delete);
    _delete.BindText(1, key);
    Run(_delete);
}

void SqliteKeyValueStore::DeleteAll() {
    const ResetOnExit reset(_deleteAll);
    Run(_deleteAll);
}

void SqliteKeyValueStore::BeginWrites() { _database->Begin(); }

void SqliteKeyValueStore::CommitWrites() { _database->Commit(); }

void SqliteKeyValueStore::RollbackWrites() { _database->Rollback(); }

void SqliteKeyValueStore::BeginReads() { _database->HoldReads(); }

void SqliteKeyValueStore::EndReads() { _database->ReleaseReads(); }

// Keys come in byte order, SQLite's default for text: "B" before "a".
std::vector<KeyValueEntry> SqliteKeyValueStore::Entries() const {
    const ResetOnExit reset(_list);
    std::vector<KeyValueEntry> entries;
    while (_list.Step()) {
        KeyValueEntry entry;
        entry.key = _list.ColumnText(0);
        const std::string kind = _list.ColumnText(1);
        if (kind == kInt) {
            entry.kind = KeyValueEntry::Kind::INT;
            entry.intValue = ReadInt(_list, 2);
        } else if (kind == kFloat) {
            entry.kind = KeyValueEntry::Kind::FLOAT;
            entry.floatValue = ReadFloat(_list, 2);
        } else {
            entry.kind = KeyValueEntry::Kind::STRING;
            entry.stringValue = _list.ColumnText(2);
        }
        entries.push_back(entry);
    }
    return entries;
}

}  // namespace hl
