/*
 * Paints the main camera's background once, at Start, in a colour chosen by the current loop
 * level; Awake has to fetch the camera first.
 */
#include "Board/ThemeManager.h"

#include "Global/DataState.h"
#include "engine/graphics/Camera.h"

namespace huelink {

namespace {
glm::vec4 Rgb(const float r, const float g, const float b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

void ThemeManager::Awake() { _camera = hl::Camera::Main(); }

void ThemeManager::Start() {
    if (_camera) {
        _camera->backgroundColor = GetThemeByLevel();
    }
}

glm::vec4 ThemeManager::GetThemeByLevel() const { return GetThemeByLoopLevel(DataState::GetCurrentLoopLevel()); }

// The bands join without gaps from -2 to 11. Any level outside them, on either side, falls through
// to the last colour, so 12 and -3 look the same.
glm::vec4 ThemeManager::GetThemeByLoopLevel(const int loopLevel) {
    if (loopLevel >= -2 && loopLevel <= 2) {
        return Rgb(240, 240, 240);
    }
    if (loopLevel >= 3 && loopLevel <= 5) {
        return Rgb(230, 250, 250);
    }
    if (loopLevel >= 6 && loopLevel <= 8) {
        return Rgb(230, 255, 230);
    }
    if (loopLevel >= 9 && loopLevel <= 11) {
        return Rgb(255, 230, 255);
    }
    return Rgb(255, 255, 230);
}

}  // namespace huelink
