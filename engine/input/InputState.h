#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace hl {

enum class TouchPhase { Began, Moved, Ended };

struct Touch {
    long fingerId = 0;
    glm::vec2 position{0.0f};  // pixels, origin bottom left
    TouchPhase phase = TouchPhase::Began;
};

// The pointer and window state the game reads each frame. Backends (the SDL
// window, a scripted pointer) feed it between BeginFrame() calls.
class InputState {
public:
    // Clears what lasts one frame: down, up, touches that ended, resize.
    void BeginFrame();

    // Mouse (or the scripted pointer). Positions are pixels, origin bottom left.
    void PointerPress(const glm::vec2& position);
    void PointerMove(const glm::vec2& position);
    void PointerRelease(const glm::vec2& position);

    // Fingers. The first finger down drives the pointer; with multi-touch off
    // every other finger is ignored until it lifts.
    void FingerDown(long fingerId, const glm::vec2& position);
    void FingerMove(long fingerId, const glm::vec2& position);
    void FingerUp(long fingerId, const glm::vec2& position);

    void WindowResized(const glm::ivec2& size);
    void RequestQuit() { _quitRequested = true; }

    void SetMultiTouchEnabled(bool enabled);
    bool MultiTouchEnabled() const { return _multiTouch; }

    glm::vec2 PointerPosition() const { return _position; }
    bool PointerDown() const { return _down; }  // pressed this frame
    bool PointerHeld() const { return _held; }
    bool PointerUp() const { return _up; }  // released this frame

    // The fingers seen this frame: at most one with multi-touch off.
    const std::vector<Touch>& Touches() const { return _touches; }

    // Set by the UI layer each frame before collider events run: while the
    // pointer is over the UI, colliders take no press.
    void SetPointerOverUI(bool overUI) { _pointerOverUI = overUI; }
    bool PointerOverUI() const { return _pointerOverUI; }

    glm::ivec2 WindowSize() const { return _windowSize; }
    bool WindowSizeChanged() const { return _resized; }
    bool QuitRequested() const { return _quitRequested; }

private:
    Touch* FindTouch(long fingerId);
    void SetTouch(long fingerId, const glm::vec2& position, TouchPhase phase);

    glm::vec2 _position{0.0f};
    bool _down = false;
    bool _held = false;
    bool _up = false;
    bool _multiTouch = true;
    bool _hasPrimaryFinger = false;
    long _primaryFinger = 0;
    std::vector<Touch> _touches;
    glm::ivec2 _windowSize{0};
    bool _resized = false;
    bool _quitRequested = false;
    bool _pointerOverUI = false;
};

}  // namespace hl
