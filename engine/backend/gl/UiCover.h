#pragma once

#include <functional>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderList.h"

namespace hl {

// Whether a sprite draw's image has no transparent pixel.
using OpaqueImageTest = std::function<bool(const UiDraw&)>;

// Hides what lies under it: a solid rectangle, or a sprite with an opaque
// image, at full alpha. Text never does.
bool IsOpaqueUiDraw(const UiDraw& draw, const OpaqueImageTest& opaqueImage);

// The index of the last UI draw that hides everything drawn before it (the
// world included): opaque, unturned, over the whole viewport. -1 when none.
int FindCoveringUiDraw(const std::vector<UiDraw>& ui, glm::vec2 viewport, const OpaqueImageTest& opaqueImage);

}  // namespace hl
