#pragma once

#include <glm/vec2.hpp>

namespace hl {

// Where content sits inside a rectangle: text in its label, children in a
// layout group. Content names: "UpperLeft" ... "LowerRight".
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The anchor as fractions along x (0 left, 1 right) and y (0 bottom, 1 top).
glm::vec2 TextAnchorFraction(TextAnchor anchor);

void RegisterTextAnchor();

}  // namespace hl
