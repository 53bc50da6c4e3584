/*
 * Folds mouse and finger events into one pointer plus a touch list. The first finger is forwarded
 * to the same Pointer methods the mouse uses, so readers of the pointer need not tell them apart.
 * One-frame flags gather until BeginFrame() clears them, so it has to run before the new frame's
 * events are fed in.
 */
#include "engine/input/InputState.h"

#include <algorithm>

namespace hl {

void InputState::BeginFrame() {
    _down = false;
    _up = false;
    _resized = false;
    _touches.erase(std::remove_if(_touches.begin(), _touches.end(),
                                  [](const Touch& touch) { return touch.phase == TouchPhase::Ended; }),
                   _touches.end());
    // Surviving touches become Moved even if the finger rests, so Began is seen for one frame
    // only.
    for (Touch& touch : _touches) {
        touch.phase = TouchPhase::Moved;
    }
}

void InputState::PointerPress(const glm::vec2& position) {
    _position = position;
    // A repeated press while held moves the pointer but raises no second down.
    if (!_held) {
        _down = true;
    }
    _held = true;
}

void InputState::PointerMove(const glm::vec2& position) { _position = position; }

void InputState::PointerRelease(const glm::vec2& position) {
    _position = position;
    // A release counts only after a press. When both arrive in one frame, down and up are both set
    // and held ends false.
    if (_held) {
        _up = true;
    }
    _held = false;
}

Touch* InputState::FindTouch(const long fingerId) {
    for (Touch& touch : _touches) {
        if (touch.fingerId == fingerId) {
            return &touch;
        }
    }
    return nullptr;
}

void InputState::SetTouch(const long fingerId, const glm::vec2& position, const TouchPhase phase) {
    Touch* touch = FindTouch(fingerId);
    if (touch == nullptr) {
        _touches.push_back({fingerId, position, phase});
        return;
    }
    touch->position = position;
    // A finger that began this frame stays "began" until the next frame.
    if (!(touch->phase == TouchPhase::Began && phase == TouchPhase::Moved)) {
        touch->phase = phase;
    }
}

void InputState::FingerDown(const long fingerId, const glm::vec2& position) {
    const bool primary = !_hasPrimaryFinger;
    // An ignored finger is never stored, so its later moves and lift find no touch and are dropped
    // as well.
    if (!primary && !_multiTouch) {
        return;
    }
    SetTouch(fingerId, position, TouchPhase::Began);
    if (primary) {
        _hasPrimaryFinger = true;
        _primaryFinger = fingerId;
        PointerPress(position);
    }
}

void InputState::FingerMove(const long fingerId, const glm::vec2& position) {
    if (FindTouch(fingerId) == nullptr) {
        return;
    }
    SetTouch(fingerId, position, TouchPhase::Moved);
    if (_hasPrimaryFinger && fingerId == _primaryFinger) {
        PointerMove(position);
    }
}

void InputState::FingerUp(const long fingerId, const glm::vec2& position) {
    if (FindTouch(fingerId) == nullptr) {
        return;
    }
    SetTouch(fingerId, position, TouchPhase::Ended);
    if (_hasPrimaryFinger && fingerId == _primaryFinger) {
        // Lifting this finger does not promote another that is already down; the next new finger
        // takes over the pointer.
        _hasPrimaryFinger = false;
        PointerRelease(position);
    }
}

void InputState::WindowResized(const glm::ivec2& size) {
    // Reports of an unchanged size raise no resize flag.
    if (size != _windowSize) {
        _windowSize = size;
        _resized = true;
    }
}

// Turning it off drops the extra fingers at once, and every touch if none drives the pointer.
void InputState::SetMultiTouchEnabled(const bool enabled) {
    _multiTouch = enabled;
    if (enabled) {
        return;
    }
    // Keep only the finger that drives the pointer.
    _touches.erase(
        std::remove_if(_touches.begin(), _touches.end(),
                       [&](const Touch& touch) { return !_hasPrimaryFinger || touch.fingerId != _primaryFinger; }),
        _touches.end());
}

}  // namespace hl
