/*
 * Maps the colour and orientation values to the letters and names used in notation and reports.
 */
#include "ColorType.h"

namespace layoutcheck {

// NONE and HIDDEN get signs instead of letters, so that they stand out from the seven real
// colours.
char ColorLetter(const ColorType color) {
    switch (color) {
    case ColorType::RED: return 'R';
    case ColorType::GREEN: return 'G';
    case ColorType::YELLOW: return 'Y';
    case ColorType::PURPLE: return 'P';
    case ColorType::BLUE: return 'B';
    case ColorType::PINK: return 'K';
    case ColorType::ORANGE: return 'O';
    case ColorType::NONE: return '-';
    case ColorType::HIDDEN: return '?';
    }
    // Reached only by a value outside the enum, for example one cast from a number. With no
    // default case above, a compiler can warn when a new colour is not handled.
    return '?';
}

const char* ColorName(const ColorType color) {
    switch (color) {
    case ColorType::RED: return "RED";
    case ColorType::GREEN: return "GREEN";
    case ColorType::YELLOW: return "YELLOW";
    case ColorType::PURPLE: return "PURPLE";
    case ColorType::BLUE: return "BLUE";
    case ColorType::PINK: return "PINK";
    case ColorType::ORANGE: return "ORANGE";
    case ColorType::NONE: return "NONE";
    case ColorType::HIDDEN: return "HIDDEN";
    }
    return "?";
}

// Any value other than ROW reads as COLUMN.
const char* OrientationName(const OrientationType orientation) {
    return orientation == OrientationType::ROW ? "ROW" : "COLUMN";
}

} // namespace layoutcheck
