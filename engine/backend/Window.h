#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/input/InputState.h"

struct SDL_Window;

namespace hl {

struct WindowSettings {
    std::string title;
    int width = 1280;  // window size, in the desktop's units
    int height = 720;
    bool vsync = true;
};

// An SDL2 window with an OpenGL 3.3 core context: resizable, high-DPI aware.
class Window {
public:
    // Null with one line of reason when no window can be opened (no display).
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string& error);
    ~Window();

    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Feeds this frame's events into `input` (call input.BeginFrame() first):
    // the left mouse button and fingers as the pointer, size changes, quit.
    void PumpEvents(InputState& input);
    // True once after an event that may have taken the window's pixels
    // (shown, exposed, resized, restored) since the last call.
    bool TakePixelsLost();
    void SwapBuffers();
    // False when the driver refuses the swap interval (a virtual display
    // has none): swaps then return at once.
    bool SetVsync(bool on);
    // Swaps wait for the display.
    bool HasVsync() const { return _vsync; }

    // The size of the drawing surface in pixels (larger than the window's
    // size on a high-DPI screen).
    glm::ivec2 DrawableSize() const;

private:
    Window() = default;
    glm::vec2 MouseToPixels(int x, int y) const;
    glm::vec2 FingerToPixels(float x, float y) const;

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    bool _vsync = false;
    bool _pixelsLost = true;
};

}  // namespace hl
