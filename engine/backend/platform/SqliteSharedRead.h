#pragma once

struct sqlite3;
struct sqlite3_stmt;

namespace hl {

// One read transaction that a run of reads on a connection shares, such as
// the reads of one frame: each read outside a transaction otherwise takes and
// drops the log's read lock and looks at the log again. While held, the first
// read opens the transaction and later reads go in it. A write, a
// transaction of writes or Release() ends it first, so every write is still
// committed on its own as before, and the next read looks at the file again.
class SqliteSharedRead {
public:
    explicit SqliteSharedRead(sqlite3* db) : _db(db) {}
    SqliteSharedRead(const SqliteSharedRead&) = delete;
    SqliteSharedRead& operator=(const SqliteSharedRead&) = delete;

    void Hold() { _holding = true; }
    void Release();
    bool IsOpen() const { return _open; }

    // Before `statement` runs: opens the shared read for a read, ends it for anything else.
    void BeforeStep(sqlite3_stmt* statement);
    // Ends the shared read, if one is open; reads go on sharing while held.
    void End();

private:
    sqlite3* _db = nullptr;
    bool _holding = false;
    bool _open = false;
};

}  // namespace hl
