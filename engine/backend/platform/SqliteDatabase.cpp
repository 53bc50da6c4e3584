#include "engine/backend/platform/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <map>
#include <system_error>
#include <thread>

#include "engine/backend/platform/SqliteError.h"

namespace hl {

namespace {

// Files SQLite keeps beside a database while it is in use.
const char* const kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

void CreateOwnerOnlyFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        throw SqliteError(SQLITE_CANTOPEN, path.string() + ": " + std::strerror(errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

// How long a statement waits for another process's lock before it fails.
constexpr int kBusyMilliseconds = 5000;

sqlite3* OpenConnection(const std::filesystem::path& path, const std::string& name, const int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close_v2(db);
        throw SqliteError(result, path.string() + ": " + message);
    }
    sqlite3_busy_timeout(db, kBusyMilliseconds);
    return db;
}

sqlite3* OpenConnection(const std::filesystem::path& path) {
    return OpenConnection(path, path.string(), SQLITE_OPEN_READWRITE);
}

// A connection that cannot write to the file: read-only, and no checkpoint
// of a write-ahead log into the file when it closes. With `alone`, the
// sidecar files are not read at all.
sqlite3* OpenInspection(const std::filesystem::path& path, const bool alone) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // The few characters that a file URI must escape.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    if (alone) {
        uri += "?immutable=1";
    }
    sqlite3* db = OpenConnection(path, uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    return db;
}

void ExecSql(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw SqliteError(result, message);
    }
}

// Why the file cannot be used as ours; empty when it can.
std::string FindProblemIn(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    try {
        SqliteStatement check(db, "PRAGMA quick_check");
        while (check.Step()) {
            if (check.ColumnText(0) != "ok") {
                return "damaged: " + check.ColumnText(0);
            }
        }
        check.Reset();

        SqliteStatement idQuery(db, "PRAGMA application_id");
        idQuery.Step();
        const auto storedId = static_cast<std::uint32_t>(idQuery.ColumnInt(0));
        idQuery.Reset();

        std::map<std::string, std::string> storedTables;
        SqliteStatement schema(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
        while (schema.Step()) {
            storedTables[schema.ColumnText(0)] = schema.ColumnText(1);
        }
        schema.Reset();

        if (storedId == 0 && storedTables.empty()) {
            return "";
        }
        if (storedId != applicationId) {
            return "a database of another program";
        }
        for (const SqliteTable& table : tables) {
            const auto found = storedTables.find(table.name);
            if (found != storedTables.end() && found->second != table.createSql) {
                return "table " + table.name + " has another layout";
            }
        }
        return "";
    } catch (const SqliteError& error) {
        if (error.IsCorruption()) {
            return error.what();
        }
        throw;
    }
}

// A file that has content must begin with SQLite's header; SQLite itself
// would take a file shorter than its header for a new database.
bool HasDatabaseHeader(const std::filesystem::path& path) {
    static const char kHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        throw SqliteError(SQLITE_CANTOPEN, path.string() + ": " + std::strerror(errno));
    }
    char start[sizeof kHeader] = {};
    const ssize_t got = ::read(fd, start, sizeof start);
    ::close(fd);
    return got == 0 || (got == sizeof start && std::memcmp(start, kHeader, sizeof kHeader) == 0);
}

std::string FindProblem(const std::filesystem::path& path, const bool alone, const std::uint32_t applicationId,
                        const std::vector<SqliteTable>& tables) {
    sqlite3* db = OpenInspection(path, alone);
    try {
        std::string problem = FindProblemIn(db, applicationId, tables);
        sqlite3_close_v2(db);
        return problem;
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
}

std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool AnySidecarExists(const std::filesystem::path& path) {
    for (const char* suffix : kSidecarSuffixes) {
        if (std::filesystem::exists(path.string() + suffix)) {
            return true;
        }
    }
    return false;
}

bool AnyExists(const std::filesystem::path& path) { return std::filesystem::exists(path) || AnySidecarExists(path); }

// Moves the file (unless `sidecarsOnly`) and its sidecar files to a name
// that is not taken yet.
std::filesystem::path MoveAside(const std::filesystem::path& path, const bool sidecarsOnly) {
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path target = base;
    for (int n = 2; AnyExists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    if (!sidecarsOnly) {
        std::filesystem::rename(path, target);
    }
    for (const char* suffix : kSidecarSuffixes) {
        const std::filesystem::path sidecar = path.string() + suffix;
        if (std::filesystem::exists(sidecar)) {
            std::filesystem::rename(sidecar, target.string() + suffix);
        }
    }
    return target;
}

// Programs open a save one at a time: the checks and the set-up in Open()
// read, move and write its files outside SQLite's own locks, and a second
// launch that looks at a new save while the first sets it up would take it
// for a foreign one. The lock is on the folder, which is never moved.
class OpeningLock {
public:
    explicit OpeningLock(const std::filesystem::path& folder)
        : _fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        if (_fd < 0) {
            throw SqliteError(SQLITE_CANTOPEN, folder.string() + ": " + std::strerror(errno));
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyMilliseconds);
        while (::flock(_fd, LOCK_EX | LOCK_NB) != 0) {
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
    int _fd;
};

void PrepareFile(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    ExecSql(db, "PRAGMA journal_mode = WAL");
    ExecSql(db, "PRAGMA synchronous = FULL");
    ExecSql(db, "BEGIN IMMEDIATE");
    try {
        ExecSql(db, "PRAGMA application_id = " + std::to_string(static_cast<std::int32_t>(applicationId)));
        for (const SqliteTable& table : tables) {
            SqliteStatement exists(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
            exists.BindText(1, table.name);
            const bool found = exists.Step();
            exists.Reset();
            if (!found) {
                ExecSql(db, table.createSql);
            }
        }
        ExecSql(db, "COMMIT");
    } catch (...) {
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

std::shared_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path,
                                                     const std::uint32_t applicationId,
                                                     const std::vector<SqliteTable>& tables, std::ostream& log) {
    const OpeningLock opening(path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path());
    CreateOwnerOnlyFile(path);
    // Nothing is written until the file is known to be ours. When the file
    // with its sidecars is not, but the file alone is, the sidecars belong
    // elsewhere: they go aside and the save stays.
    std::string problem = HasDatabaseHeader(path) ? FindProblem(path, false, applicationId, tables) : "not a database";
    const bool sidecarsOnly = !problem.empty() && problem != "not a database" && AnySidecarExists(path) &&
                              FindProblem(path, true, applicationId, tables).empty();
    if (sidecarsOnly) {
        const std::filesystem::path aside = MoveAside(path, true);
        log << "warning: the files beside " << path.string() << " do not belong to it (" << problem
            << "); moved them to " << aside.string() << "-* and kept the save\n";
    } else if (!problem.empty()) {
        const std::filesystem::path aside = MoveAside(path, false);
        log << "warning: " << path.string() << " is not a usable save (" << problem << "); moved it to "
            << aside.string() << " and started a new one\n";
        CreateOwnerOnlyFile(path);
    }
    sqlite3* db = OpenConnection(path);
    try {
        PrepareFile(db, applicationId, tables);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(path, db));
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path, sqlite3* db) : _path(std::move(path)), _db(db) {}

SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_db); }

void SqliteDatabase::Exec(const std::string& sql) { ExecSql(_db, sql); }

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) { return SqliteStatement(_db, sql); }

}  // namespace hl
