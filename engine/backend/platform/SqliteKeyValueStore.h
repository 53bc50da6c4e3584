#pragma once

#include <memory>

#include "engine/backend/platform/SqliteDatabase.h"
#include "engine/platform/KeyValueStore.h"

namespace hl {

// The key-value store in a table of an SQLite database. Every write outside
// a group is committed before it returns; a group (WriteTogether) is one
// transaction. Reads go to the file each time, through statements prepared
// once; the reads of one frame share a read transaction.
class SqliteKeyValueStore final : public KeyValueStore {
public:
    // The table that the database must hold for this store.
    static SqliteTable Table();

    explicit SqliteKeyValueStore(std::shared_ptr<SqliteDatabase> database);

    std::int32_t GetInt(const std::string& key, std::int32_t defaultValue) const override;
    void SetInt(const std::string& key, std::int32_t value) override;

    float GetFloat(const std::string& key, float defaultValue) const override;
    void SetFloat(const std::string& key, float value) override;

    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void SetString(const std::string& key, const std::string& value) override;

    bool HasKey(const std::string& key) const override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;

    std::vector<KeyValueEntry> Entries() const override;

    void BeginWrites() override;
    void CommitWrites() override;
    void RollbackWrites() override;
    void BeginReads() override;
    void EndReads() override;

private:
    // Runs the read statement for `key`; true when it holds an entry of `kind`.
    bool Read(const std::string& key, const char* kind) const;
    void Write(const std::string& key, const char* kind, SqliteStatement& statement);
    // Steps a write; a failure is noted on the database, then thrown.
    void Run(SqliteStatement& statement);

    std::shared_ptr<SqliteDatabase> _database;
    mutable SqliteStatement _read;
    SqliteStatement _write;
    SqliteStatement _delete;
    SqliteStatement _deleteAll;
    mutable SqliteStatement _list;
};

}  // namespace hl
