/*
 * Frees a coroutine frame together with the Routine that still holds it, and offers a ready-made
 * delayed call.
 */
#include "engine/scene/Routine.h"

namespace hl {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (_handle) {
            _handle.destroy();
        }
        _handle = std::exchange(other._handle, nullptr);
    }
    return *this;
}

Routine::~Routine() {
    if (_handle) {
        _handle.destroy();
    }
}

// Both parameters are copied into the coroutine frame, so they outlast the caller.
Routine Delay(const float seconds, const std::function<void()> action) {
    co_await WaitForSeconds(seconds);
    if (action) {
        action();
    }
}

}  // namespace hl
