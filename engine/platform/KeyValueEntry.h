#pragma once

#include <cstdint>
#include <string>

namespace hl {

// One entry of the key-value store, as listed by KeyValueStore::Entries().
struct KeyValueEntry {
    enum class Kind { INT, FLOAT, STRING };

    std::string key;
    Kind kind = Kind::INT;
    std::int32_t intValue = 0;  // set when kind is INT
    float floatValue = 0.0f;    // set when kind is FLOAT
    std::string stringValue;    // set when kind is STRING

    // "int", "float" or "string".
    static const char* KindName(Kind kind);
};

}  // namespace hl
