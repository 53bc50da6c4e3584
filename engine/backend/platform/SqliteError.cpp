#include "engine/backend/platform/SqliteError.h"

#include <sqlite3.h>

#include <cerrno>

namespace hl {

SqliteError::SqliteError(const int code, const std::string& message, const int systemError)
    : std::runtime_error(message), _code(code), _systemError(systemError) {}

bool SqliteError::IsCorruption() const { return Code() == SQLITE_NOTADB || Code() == SQLITE_CORRUPT; }

bool SqliteError::IsRefusal() const {
    switch (Code()) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_PERM:
    case SQLITE_AUTH: return true;
    case SQLITE_READONLY:
        // A file or folder without write permission; a journal that must be
        // played back first is a matter of the file itself.
        return _code == SQLITE_READONLY || _code == SQLITE_READONLY_DIRECTORY;
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
        return _systemError == ENOSPC || _systemError == EDQUOT || _systemError == EFBIG || _systemError == EACCES ||
               _systemError == EPERM || _systemError == EROFS || _systemError == ENOMEM || _systemError == EMFILE ||
               _systemError == ENFILE;
    default: return false;
    }
}

}  // namespace hl
