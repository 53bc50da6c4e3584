#include "engine/backend/platform/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/backend/platform/SqliteConnection.h"
#include "engine/backend/platform/SqliteError.h"
#include "engine/backend/platform/SqliteFileCheck.h"

namespace hl {

namespace {

void CreateOwnerOnlyFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        throw SqliteError(SQLITE_CANTOPEN, path.string() + ": " + std::strerror(errno), errno);
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

// Programs open a file one at a time: the checks and the set-up in Open()
// read, move and write its files outside SQLite's own locks, and a second
// launch that looks at a new file while the first sets it up would take it
// for a foreign one. Readers share the lock. It is on the folder, which is
// never moved.
class OpeningLock {
public:
    OpeningLock(const std::filesystem::path& file, const bool shared) {
        const std::filesystem::path folder = file.parent_path().empty() ? "." : file.parent_path();
        _fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (_fd < 0) {
            throw SqliteError(SQLITE_CANTOPEN, folder.string() + ": " + std::strerror(errno), errno);
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kOpeningBusyMilliseconds);
        while (::flock(_fd, (shared ? LOCK_SH : LOCK_EX) | LOCK_NB) != 0) {
            if (errno != EWOULDBLOCK && errno != EINTR) {
                break;  // a folder that takes no locks: open it as before
            }
            if (std::chrono::steady_clock::now() >= deadline) {
                ::close(_fd);
                throw SqliteError(SQLITE_BUSY, "another program is still opening it");
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ~OpeningLock() { ::close(_fd); }
    OpeningLock(const OpeningLock&) = delete;
    OpeningLock& operator=(const OpeningLock&) = delete;

private:
    int _fd = -1;
};

// A file, or a link to one (a save may be linked from elsewhere); a
// sidecar must be a file itself, as SQLite makes them.
bool IsRegularFile(const std::filesystem::path& path, const bool followLink = true) {
    std::error_code ignored;
    return std::filesystem::is_regular_file(followLink ? std::filesystem::status(path, ignored)
                                                       : std::filesystem::symlink_status(path, ignored));
}

bool Exists(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

// Files beside the database that cannot be its own go aside alone.
void MoveStraySidecarsAside(const std::filesystem::path& path, std::ostream& log) {
    for (const char* suffix : kSqliteSidecarSuffixes) {
        const std::filesystem::path sidecar = path.string() + suffix;
        if (!Exists(sidecar)) {
            continue;
        }
        std::string why;
        if (!IsRegularFile(sidecar, false)) {
            why = "is not a file";
        } else if (std::strcmp(suffix, "-journal") == 0 && IsRegularFile(path) && KeepsWriteAheadLog(path)) {
            why = "is a rollback journal beside a save that keeps a write-ahead log";
        } else {
            continue;
        }
        const std::filesystem::path aside = MoveSidecarAside(path, suffix);
        log << "warning: " << sidecar.string() << ' ' << why << "; moved it to " << aside.string()
            << " and kept the save\n";
    }
}

// The file with its sidecars, checked before anything writes it. When the
// file with them is not ours but the file alone is, they belong elsewhere:
// they go aside and the file stays. Otherwise a file that is not ours goes
// aside with them and a new one is made.
void CheckBeforeOpening(const std::filesystem::path& path, const std::uint32_t applicationId,
                        const std::vector<SqliteTable>& tables, std::ostream& log) {
    MoveStraySidecarsAside(path, log);
    std::string problem = "not a file";
    if (IsRegularFile(path)) {
        problem = HasSqliteHeader(path) ? FindFileProblem(path, true, applicationId, tables) : "not a database";
    }
    if (problem.empty()) {
        return;
    }
    const bool sidecarsOnly = problem != "not a database" && problem != "not a file" && AnySidecarExists(path) &&
                              FindFileProblem(path, false, applicationId, tables).empty();
    if (sidecarsOnly) {
        const std::filesystem::path aside = MoveAside(path, true);
        log << "warning: the files beside " << path.string() << " do not belong to it (" << problem
            << "); moved them to " << aside.string() << "-* and kept the save\n";
        return;
    }
    const std::filesystem::path aside = MoveAside(path, false);
    log << "warning: " << path.string() << " is not a usable save (" << problem << "); moved it to " << aside.string()
        << " and started a new one\n";
    CreateOwnerOnlyFile(path);
}

bool HasTable(sqlite3* db, const std::string& name) {
    SqliteStatement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    exists.BindText(1, name);
    const bool found = exists.Step();
    exists.Reset();
    return found;
}

std::uint32_t ApplicationId(sqlite3* db) {
    SqliteStatement query(db, "PRAGMA application_id");
    query.Step();
    const auto id = static_cast<std::uint32_t>(query.ColumnInt(0));
    query.Reset();
    return id;
}

// Makes what the file lacks; a file that lacks nothing is not written.
void PrepareFile(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    ExecSql(db, "PRAGMA journal_mode = WAL");
    // Commits are not synced; the log is synced and moved into the file
    // 32 pages (a level or two of play), which keeps it small.
    ExecSql(db, "PRAGMA synchronous = NORMAL");
    ExecSql(db, "PRAGMA wal_autocheckpoint = 32");
    ExecSql(db, "PRAGMA journal_size_limit = 262144");
    std::vector<const SqliteTable*> missing;
    for (const SqliteTable& table : tables) {
        if (!HasTable(db, table.name)) {
            missing.push_back(&table);
        }
    }
    if (missing.empty() && ApplicationId(db) == applicationId) {
        return;
    }
    ExecSql(db, "BEGIN IMMEDIATE");
    try {
        ExecSql(db, "PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(applicationId)));
        for (const SqliteTable* table : missing) {
            ExecSql(db, table->createSql);
        }
        ExecSql(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

sqlite3* OpenPrepared(const std::filesystem::path& path, const std::uint32_t applicationId,
                      const std::vector<SqliteTable>& tables, const bool alone) {
    sqlite3* db = OpenSqliteConnection(path, path.string(), SQLITE_OPEN_READWRITE);
    try {
        if (alone) {
            // The log's index is then kept in memory, not in a file beside it.
            ExecSql(db, "PRAGMA locking_mode = EXCLUSIVE");
        }
        PrepareFile(db, applicationId, tables);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

// The connection to write with. On a disk without room for the shared index
// file of the log, it keeps the index in memory and the file to itself.
sqlite3* OpenToWrite(const std::filesystem::path& path, const std::uint32_t applicationId,
                     const std::vector<SqliteTable>& tables, std::ostream& log) {
    try {
        return OpenPrepared(path, applicationId, tables, false);
    } catch (const SqliteError& error) {
        if (!error.IsOutOfSpace()) {
            throw;
        }
        sqlite3* db = OpenPrepared(path, applicationId, tables, true);
        log << "warning: no room beside " << path.string() << " for its index file (" << error.what()
            << "); no other program can read the save while this one runs\n";
        return db;
    }
}

}  // namespace

std::shared_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path,
                                                     const std::uint32_t applicationId,
                                                     const std::vector<SqliteTable>& tables, std::ostream& log) {
    const OpeningLock opening(path, false);
    CreateOwnerOnlyFile(path);
    CheckBeforeOpening(path, applicationId, tables, log);
    sqlite3* db = nullptr;
    try {
        db = OpenToWrite(path, applicationId, tables, log);
    } catch (const SqliteError& error) {
        if (error.IsRefusal()) {
            throw;
        }
        // The checks passed, yet the file does not open: it is not usable.
        const std::filesystem::path aside = MoveAside(path, false);
        log << "warning: " << path.string() << " is not a usable save (" << error.what() << "); moved it to "
            << aside.string() << " and started a new one\n";
        CreateOwnerOnlyFile(path);
        db = OpenToWrite(path, applicationId, tables, log);
    }
    return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

std::shared_ptr<SqliteDatabase> SqliteDatabase::OpenToRead(const std::filesystem::path& path,
                                                           const std::uint32_t applicationId,
                                                           const std::vector<SqliteTable>& tables, std::ostream& log) {
    if (!Exists(path)) {
        return nullptr;
    }
    const OpeningLock opening(path, true);
    std::string problem;
    sqlite3* db = nullptr;
    if (!IsRegularFile(path)) {
        problem = "not a file";
    } else if (!HasSqliteHeader(path)) {
        problem = "not a database";
    } else {
        db = OpenChecked(path, true, applicationId, tables, problem);
    }
    if (!problem.empty()) {
        sqlite3_close_v2(db);
        log << "warning: " << path.string() << " is not a usable save (" << problem
            << "); read as empty and left as it is\n";
        return nullptr;
    }
    return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(db));
}

SqliteDatabase::SqliteDatabase(sqlite3* db)
    : _db(db),
      _sharedRead(std::make_shared<SqliteSharedRead>(db)),
      _begin(db, "BEGIN IMMEDIATE"),
      _commit(db, "COMMIT"),
      _rollback(db, "ROLLBACK") {}

// The connection closes once its last statement, here or in a service, is
// finalized.
SqliteDatabase::~SqliteDatabase() {
    _sharedRead->End();
    sqlite3_close_v2(_db);
}

void SqliteDatabase::Exec(const std::string& sql) {
    _sharedRead->End();
    ExecSql(_db, sql);
}

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) { return SqliteStatement(_db, sql, _sharedRead); }

void SqliteDatabase::Begin() {
    _sharedRead->End();
    if (InTransaction()) {
        throw std::logic_error("SqliteDatabase: a transaction is already open");
    }
    _begin.Step();
    _begin.Reset();
}

void SqliteDatabase::Commit() {
    try {
        _commit.Step();
        _commit.Reset();
    } catch (const SqliteError& error) {
        NoteFailedWrite(error);
        Rollback();
        throw;
    }
}

void SqliteDatabase::Rollback() {
    if (InTransaction()) {
        try {
            _rollback.Step();
        } catch (const SqliteError&) {
            // A rollback that fails leaves the transaction to SQLite, which
            // ends it with the statement that failed.
        }
        _rollback.Reset();
    }
    if (_outOfSpace && !InTransaction()) {
        // The log may hold most of the file; moved in, it is emptied and the
        // next commit starts it from its beginning.
        _outOfSpace = false;
        sqlite3_wal_checkpoint_v2(_db, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
}

void SqliteDatabase::NoteFailedWrite(const std::exception& failure) {
    const auto* error = dynamic_cast<const SqliteError*>(&failure);
    _outOfSpace = _outOfSpace || (error != nullptr && error->IsOutOfSpace());
}

bool SqliteDatabase::InTransaction() const { return sqlite3_get_autocommit(_db) == 0 && !_sharedRead->IsOpen(); }

void SqliteDatabase::SetLockWait(const std::chrono::milliseconds wait) {
    sqlite3_busy_timeout(_db, static_cast<int>(wait.count()));
}

}  // namespace hl
