#pragma once

#include <cstdint>

namespace huelink {

// Whether a block group or a tile group lies as a row or as a column.
enum class OrientationType : std::int32_t {
    ROW = 0,
    COLUMN = 1,
};

}  // namespace huelink
