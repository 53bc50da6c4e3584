/*
 * Opens a save database and checks that it is usable before handing it out. Open() creates the
 * file if needed, connects, and has FindProblem() look for damage, a foreign id and changed
 * tables. A file that fails is closed, moved aside with its sidecar files and replaced by an empty
 * one, so the old data stays on disk. PrepareFile() then sets the journal mode and adds the id and
 * missing tables in one transaction. Errors that do not condemn the file itself, such as a lock,
 * are thrown instead.
 */
#include "engine/platform/SqliteDatabase.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <map>
#include <system_error>

#include "engine/platform/SqliteError.h"

namespace hl {

namespace {

// Files SQLite keeps beside a database while it is in use.
const char* const kSidecarSuffixes[] = {"-wal", "-shm", "-journal"};

// Makes an empty file, which SQLite takes for an empty database, so that its mode is 0600 from the
// start. With O_EXCL an existing file gives EEXIST and is left untouched, its mode included.
void CreateOwnerOnlyFile(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno != EEXIST) {
        throw SqliteError(SQLITE_CANTOPEN, path.string() + ": " + std::strerror(errno));
    }
    if (fd >= 0) {
        ::close(fd);
    }
}

sqlite3* OpenConnection(const std::filesystem::path& path) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (result != SQLITE_OK) {
        // A failed open may still hand back a connection. The message belongs to it, so the text
        // is copied before the close.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        sqlite3_close_v2(db);
        throw SqliteError(result, path.string() + ": " + message);
    }
    sqlite3_busy_timeout(db, 2000);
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
std::string FindProblem(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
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
        // SQLite keeps the id as a signed 32-bit number: 0x80000000 is stored as -2147483648, and
        // this cast turns it back into 2147483648 for the comparison.
        const auto storedId = static_cast<std::uint32_t>(idQuery.ColumnInt(0));
        idQuery.Reset();

        std::map<std::string, std::string> storedTables;
        SqliteStatement schema(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
        while (schema.Step()) {
            storedTables[schema.ColumnText(0)] = schema.ColumnText(1);
        }
        schema.Reset();

        // A file just created has neither id nor tables and counts as ours.
        if (storedId == 0 && storedTables.empty()) {
            return "";
        }
        if (storedId != applicationId) {
            return "a database of another program";
        }
        for (const SqliteTable& table : tables) {
            const auto found = storedTables.find(table.name);
            // The text is compared as it stands, so even a changed space between columns counts as
            // another layout. A missing table is no problem; PrepareFile() adds it.
            if (found != storedTables.end() && found->second != table.createSql) {
                return "table " + table.name + " has another layout";
            }
        }
        return "";
    } catch (const SqliteError& error) {
        // Only damage condemns the file. A lock that outlasts the timeout goes to the caller, so
        // that a good save is not moved aside.
        if (error.IsCorruption()) {
            return error.what();
        }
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

bool AnyExists(const std::filesystem::path& path) {
    if (std::filesystem::exists(path)) {
        return true;
    }
    // A leftover sidecar alone also makes the name taken, since SQLite would pair it with a
    // database moved there.
    for (const char* suffix : kSidecarSuffixes) {
        if (std::filesystem::exists(path.string() + suffix)) {
            return true;
        }
    }
    return false;
}

// Moves the file and its sidecar files to a name that is not taken yet.
std::filesystem::path MoveAside(const std::filesystem::path& path) {
    const std::string base = path.string() + ".corrupt-" + TimeStamp();
    std::filesystem::path target = base;
    // Tries base, then base-2, base-3 and so on; a rename would silently replace a file already
    // there.
    for (int n = 2; AnyExists(target); ++n) {
        target = base + "-" + std::to_string(n);
    }
    std::filesystem::rename(path, target);
    for (const char* suffix : kSidecarSuffixes) {
        // SQLite finds sidecars by the database's name. A -wal file may hold committed data of the
        // old database, and must not be left for the new one to pick up.
        const std::filesystem::path sidecar = path.string() + suffix;
        if (std::filesystem::exists(sidecar)) {
            std::filesystem::rename(sidecar, target.string() + suffix);
        }
    }
    return target;
}

void PrepareFile(sqlite3* db, const std::uint32_t applicationId, const std::vector<SqliteTable>& tables) {
    // The journal mode cannot be switched inside a transaction, so the settings come before BEGIN.
    ExecSql(db, "PRAGMA journal_mode = WAL");
    ExecSql(db, "PRAGMA synchronous = FULL");
    // Taking the write lock at once keeps another connection from adding a table between the
    // lookup and the CREATE.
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
        // The result is ignored so that the caller gets the first error.
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace

std::shared_ptr<SqliteDatabase> SqliteDatabase::Open(const std::filesystem::path& path,
                                                     const std::uint32_t applicationId,
                                                     const std::vector<SqliteTable>& tables, std::ostream& log) {
    CreateOwnerOnlyFile(path);
    sqlite3* db = OpenConnection(path);
    std::string problem;
    try {
        problem = FindProblem(db, applicationId, tables);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    if (!problem.empty()) {
        sqlite3_close_v2(db);
        const std::filesystem::path aside = MoveAside(path);
        log << "warning: " << path.string() << " is not a usable save (" << problem << "); moved it to "
            << aside.string() << " and started a new one\n";
        CreateOwnerOnlyFile(path);
        db = OpenConnection(path);
    }
    try {
        PrepareFile(db, applicationId, tables);
    } catch (...) {
        sqlite3_close_v2(db);
        throw;
    }
    return std::shared_ptr<SqliteDatabase>(new SqliteDatabase(path, db));
}

SqliteDatabase::SqliteDatabase(std::filesystem::path path, sqlite3* db) : _path(std::move(path)), _db(db) {}

// close_v2 puts off the real close until the last prepared statement is finalised.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(_db); }

void SqliteDatabase::Exec(const std::string& sql) { ExecSql(_db, sql); }

SqliteStatement SqliteDatabase::Prepare(const std::string& sql) { return SqliteStatement(_db, sql); }

}  // namespace hl
