#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/backend/platform/SqliteSharedRead.h"
#include "engine/backend/platform/SqliteStatement.h"
#include "engine/backend/platform/SqliteTable.h"

struct sqlite3;

namespace hl {

// One connection to an SQLite database file, which keeps a write-ahead log.
// Every statement outside a transaction is committed at once. A commit is
// written to the log before it returns, so a killed process loses nothing
// committed; the disk is synced only when the log is moved into the file
// (every 32 pages), so a power loss may roll back the last commits,
// never leave the file half written.
class SqliteDatabase {
public:
    // Opens the database file at `path` to read and write, making it
    // owner-only (0600) when it is missing; its folder must exist. The file
    // must be ours: marked with `applicationId`, or a new empty database,
    // holding nothing but `tables` exactly as their statements make them.
    // Tables of `tables` that it lacks are made; a file that has them all is
    // not written at all. A file that is not a database, is damaged, belongs
    // to another program, holds anything else, or fails to open for any
    // reason of its own is never changed: it is moved aside with the files
    // beside it to "NAME.corrupt-YYYYMMDD-HHMMSS" (with a further "-2",
    // "-3"... rather than over an earlier one), one line on `log` names both,
    // and a new database takes its place. A file beside it that cannot be
    // its (a folder, a link, a rollback journal beside a file that keeps a
    // log) goes aside alone, said in one line, and the file stays.
    // A refusal of the machine (another program's lock, a full disk, no
    // access) throws SqliteError and moves nothing.
    static std::shared_ptr<SqliteDatabase> Open(const std::filesystem::path& path, std::uint32_t applicationId,
                                                const std::vector<SqliteTable>& tables, std::ostream& log);

    // Opens the file only to read it, beside a program that may be writing
    // it: nothing is written, made or moved, and no room on the disk is
    // needed. Null when there is no file, and, after one line on `log`, when
    // the file is not a usable database of ours.
    static std::shared_ptr<SqliteDatabase> OpenToRead(const std::filesystem::path& path, std::uint32_t applicationId,
                                                      const std::vector<SqliteTable>& tables, std::ostream& log);

    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Runs SQL without parameters: schema and pragmas, never values.
    void Exec(const std::string& sql);

    // A statement that joins the connection's shared read.
    SqliteStatement Prepare(const std::string& sql);

    // Between HoldReads() and ReleaseReads() (a frame), reads share one
    // read transaction; writes are committed on their own as before.
    void HoldReads() { _sharedRead->Hold(); }
    void ReleaseReads() { _sharedRead->Release(); }

    // One transaction: the writes between Begin() and Commit() are stored
    // together or not at all. Begin waits for another program's write lock
    // as long as a statement does; a failed Commit rolls back and throws.
    // Not nested.
    void Begin();
    void Commit();
    void Rollback();
    // A transaction of writes is open (a shared read is not one).
    bool InTransaction() const;

    // Said by a writer whose write failed for want of room: the next
    // rollback moves the log into the file and empties it, so that a later
    // try may find room.
    void NoteFailedWrite(const std::exception& failure);

    // How long a statement waits for another program's lock before it is
    // refused with SQLITE_BUSY (5 s after opening).
    void SetLockWait(std::chrono::milliseconds wait);

private:
    explicit SqliteDatabase(sqlite3* db);

    sqlite3* _db = nullptr;
    std::shared_ptr<SqliteSharedRead> _sharedRead;
    SqliteStatement _begin;
    SqliteStatement _commit;
    SqliteStatement _rollback;
    bool _outOfSpace = false;
};

}  // namespace hl
