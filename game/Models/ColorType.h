#pragma once

#include <cstdint>

namespace huelink {

// Colour of a block, a tile or a link.
enum class ColorType : std::int32_t {
    RED = 0,
    GREEN = 1,
    YELLOW = 2,
    PURPLE = 3,
    BLUE = 4,
    PINK = 5,
    ORANGE = 6,
    NONE = 7,    // no colour: a tile without a forced colour
    HIDDEN = 8,  // the look of the blocks of a covered deck group
};

}  // namespace huelink
