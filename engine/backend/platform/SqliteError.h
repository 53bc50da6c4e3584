#pragma once

#include <stdexcept>
#include <string>

namespace hl {

// A failure reported by SQLite, with its result code and the error number
// of the system call that failed under it, if one did.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, int systemError = 0);

    // The primary result code (SQLITE_BUSY, SQLITE_FULL, ...).
    int Code() const { return _code & 0xff; }

    // The file is not a database, or its content is damaged.
    bool IsCorruption() const;
    // A write that the disk refused, maybe for want of room (a full disk, a
    // file that may grow no further).
    bool IsOutOfSpace() const;
    // The machine, not the file, refused: a lock held by another program,
    // no room left on the disk, no permission, no memory. The file may be a
    // good save; it must not be moved aside for this.
    bool IsRefusal() const;

private:
    int _code;
    int _systemError;
};

}  // namespace hl
