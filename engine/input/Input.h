#pragma once

#include <glm/vec2.hpp>

#include "engine/input/InputState.h"

namespace hl {

// Static access to the pointer for game code. The runtime binds its input
// state; with none bound there is no pointer (position 0, no buttons).
class Input {
public:
    static void Bind(InputState* state) { _state = state; }
    static InputState* State() { return _state; }

    // Pixels, origin bottom left.
    static glm::vec2 MousePosition() { return _state ? _state->PointerPosition() : glm::vec2(0.0f); }
    // Only button 0, the first button (or the first finger), exists.
    static bool GetMouseButtonDown(int button) { return button == 0 && _state && _state->PointerDown(); }

    static void SetMultiTouchEnabled(bool enabled) {
        if (_state) {
            _state->SetMultiTouchEnabled(enabled);
        }
    }

private:
    static inline InputState* _state = nullptr;
};

}  // namespace hl
