#include "engine/backend/platform/SqliteSharedRead.h"

#include <sqlite3.h>

namespace hl {

void SqliteSharedRead::Release() {
    _holding = false;
    End();
}

void SqliteSharedRead::BeforeStep(sqlite3_stmt* statement) {
    const bool reads = sqlite3_stmt_readonly(statement) != 0;
    if (_open && !reads) {
        End();
    } else if (_holding && !_open && reads && sqlite3_get_autocommit(_db) != 0) {
        // A deferred BEGIN takes no lock: the read below takes the read lock, once.
        _open = sqlite3_exec(_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
}

void SqliteSharedRead::End() {
    if (!_open) {
        return;
    }
    _open = false;
    // Ending a transaction that wrote nothing writes nothing; should it fail,
    // the rollback still drops the read lock.
    if (sqlite3_get_autocommit(_db) == 0 && sqlite3_exec(_db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(_db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

}  // namespace hl
