/*
 * Converts anchors to fractions of a rectangle and registers their content names. The arithmetic
 * depends on the enum listing its values row by row from the top, left to right.
 */
#include "engine/ui/TextAnchor.h"

#include "engine/content/EnumRegistry.h"

namespace hl {

// The remainder is the column and the quotient the row, half a rectangle per step; y is subtracted
// from 1 because rows count downwards while y points up. MiddleRight is 5: column 2 gives x = 1,
// row 1 gives y = 0.5.
glm::vec2 TextAnchorFraction(const TextAnchor anchor) {
    const int index = static_cast<int>(anchor);
    const float x = static_cast<float>(index % 3) * 0.5f;
    const float y = 1.0f - static_cast<float>(index / 3) * 0.5f;  // NOLINT(bugprone-integer-division): the row
    return {x, y};
}

void RegisterTextAnchor() {
    EnumRegistry::Register<TextAnchor>("TextAnchor", {
                                                         {"UpperLeft", TextAnchor::UpperLeft},
                                                         {"UpperCenter", TextAnchor::UpperCenter},
                                                         {"UpperRight", TextAnchor::UpperRight},
                                                         {"MiddleLeft", TextAnchor::MiddleLeft},
                                                         {"MiddleCenter", TextAnchor::MiddleCenter},
                                                         {"MiddleRight", TextAnchor::MiddleRight},
                                                         {"LowerLeft", TextAnchor::LowerLeft},
                                                         {"LowerCenter", TextAnchor::LowerCenter},
                                                         {"LowerRight", TextAnchor::LowerRight},
                                                     });
}

}  // namespace hl
