#pragma once

#include <stdexcept>
#include <string>

namespace hl {

// A failure reported by SQLite, with its primary result code.
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message);

    int Code() const { return _code; }

    // The file is not a database, or its content is damaged.
    bool IsCorruption() const;

private:
    int _code;
};

}  // namespace hl
