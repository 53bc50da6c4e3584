#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"

namespace hl {

// A fixed frame for the renderer bench: 300 lit boxes
// (some outlined, some transparent), particles, world labels and 40 screen
// elements with text. `spritePath` is an image drawn by some of them.
RenderList BuildTestScene(const glm::vec2& viewport, const std::string& spritePath);

}  // namespace hl
