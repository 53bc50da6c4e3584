#pragma once

#include <string>

namespace hl {

// A table that a database file must hold. `createSql` is the exact
// "CREATE TABLE name (...)" statement; a file whose table of that name was
// made by another statement has a layout we do not know.
struct SqliteTable {
    std::string name;
    std::string createSql;
};

}  // namespace hl
