/*
 * Opens raw SQLite connections and runs plain SQL on them, turning failures into SqliteError. The
 * caller owns a returned connection and must close it.
 */
#include "engine/backend/platform/SqliteConnection.h"

#include <sqlite3.h>

#include <cstdio>

#include "engine/backend/platform/SqliteError.h"

namespace hl {

namespace {

// "file:" and the path, with the few characters that a file URI must escape.
std::string FileUri(const std::filesystem::path& path) {
    std::string uri = "file:";
    for (const char c : path.string()) {
        // For example "a?b#1" becomes "file:a%3Fb%231"; unescaped, the question mark would start
        // the URI's parameters. The buffer holds three characters and the closing zero.
        if (c == '%' || c == '?' || c == '#') {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            uri += escaped;
        } else {
            uri += c;
        }
    }
    return uri;
}

}  // namespace

sqlite3* OpenSqliteConnection(const std::filesystem::path& path, const std::string& name, const int flags) {
    sqlite3* db = nullptr;
    const int result = sqlite3_open_v2(name.c_str(), &db, flags, nullptr);
    if (result != SQLITE_OK) {
        // SQLite usually gives a handle even when opening fails. The message and codes are read
        // from it first, then it is closed.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
        const int systemError = db ? sqlite3_system_errno(db) : 0;
        const int code = db ? sqlite3_extended_errcode(db) : result;
        sqlite3_close_v2(db);
        throw SqliteError(code, path.string() + ": " + message, systemError);
    }
    sqlite3_extended_result_codes(db, 1);
    // This is the wait for the opening phase; SqliteDatabase::SetLockWait can change it later.
    sqlite3_busy_timeout(db, kOpeningBusyMilliseconds);
    return db;
}

sqlite3* OpenReadOnlySqliteConnection(const std::filesystem::path& path, const SidecarReading reading) {
    const char* query = reading == SidecarReading::FileAlone       ? "?immutable=1"
                        : reading == SidecarReading::IndexReadOnly ? "?readonly_shm=1"
                                                                   : "";
    sqlite3* db = OpenSqliteConnection(path, FileUri(path) + query, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    try {
        ExecSql(db, "PRAGMA temp_store = MEMORY");
    } catch (...) {
        // The caller has not received the connection yet, so it must be closed here.
        sqlite3_close_v2(db);
        throw;
    }
    return db;
}

void ExecSql(sqlite3* db, const std::string& sql) {
    char* error = nullptr;
    const int result = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    if (result != SQLITE_OK) {
        // The text is copied before sqlite3_free releases SQLite's own buffer.
        const std::string message = error ? error : sqlite3_errstr(result);
        sqlite3_free(error);
        throw SqliteError(result, message, sqlite3_system_errno(db));
    }
}

}  // namespace hl
