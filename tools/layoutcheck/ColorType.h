#pragma once

#include <cstdint>

namespace layoutcheck {

// Same values as the game's colour and orientation types, so that generated content can use them.
enum class ColorType : std::uint8_t {
    RED = 0,
    GREEN = 1,
    YELLOW = 2,
    PURPLE = 3,
    BLUE = 4,
    PINK = 5,
    ORANGE = 6,
    NONE = 7,
    HIDDEN = 8,
};

enum class OrientationType : std::uint8_t {
    ROW = 0,
    COLUMN = 1,
};

// One-letter names of the queue notation: R, G, Y, B, O (and P, K for purple and pink).
char ColorLetter(ColorType color);
const char* ColorName(ColorType color);
const char* OrientationName(OrientationType orientation);

} // namespace layoutcheck
