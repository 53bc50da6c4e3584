#include "engine/backend/platform/SqliteError.h"

#include <sqlite3.h>

namespace hl {

SqliteError::SqliteError(const int code, const std::string& message)
    : std::runtime_error(message), _code(code & 0xff) {}

bool SqliteError::IsCorruption() const { return _code == SQLITE_NOTADB || _code == SQLITE_CORRUPT; }

}  // namespace hl
