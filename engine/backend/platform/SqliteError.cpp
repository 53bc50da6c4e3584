#include "engine/backend/platform/SqliteError.h"

#include <sqlite3.h>

#include <cerrno>

namespace hl {

SqliteError::SqliteError(const int code, const std::string& message, const int systemError)
    : std::runtime_error(message), _code(code), _systemError(systemError) {}

bool SqliteError::IsCorruption() const { return Code() == SQLITE_NOTADB || Code() == SQLITE_CORRUPT; }

bool SqliteError::IsOutOfSpace() const {
    // The error number is not always known by the time SQLite reports a
    // failed write; a write that failed may have failed for want of room.
    return Code() == SQLITE_FULL || _code == SQLITE_IOERR_WRITE || _code == SQLITE_IOERR_TRUNCATE ||
           _code == SQLITE_IOERR_SHMSIZE || _systemError == ENOSPC || _systemError == EDQUOT || _systemError == EFBIG;
}

bool SqliteError::IsRefusal() const {
    switch (Code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_PROTOCOL:
    case SQLITE_AUTH:
    case SQLITE_CANTOPEN: return true;
    case SQLITE_READONLY:
        // A file or folder without write permission; a journal that must be
        // played back first is a matter of the file itself.
        return _code == SQLITE_READONLY || _code == SQLITE_READONLY_DIRECTORY;
    case SQLITE_IOERR:
        // A read past the end is a file cut short; any other failure of a
        // read or write is the disk's.
        return _code != SQLITE_IOERR_SHORT_READ;
    default: return false;
    }
}

}  // namespace hl
