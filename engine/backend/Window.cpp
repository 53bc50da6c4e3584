/*
 * Owns an SDL window with its OpenGL context and translates SDL events into the game's input. Open
 * prepares hints and GL attributes first, since they take effect when the video part starts and
 * the window is created. PumpEvents then drains the event queue, converts positions to
 * drawing-surface pixels counted from the bottom left, and notes events that may have cost the
 * window its pixels. TakePixelsLost hands that note on and clears it.
 */
#include "engine/backend/Window.h"

#include <SDL.h>

#include "engine/backend/DesktopBackend.h"

namespace hl {

std::unique_ptr<Window> Window::Open(const WindowSettings& settings, std::string& error) {
    KeepOwnSignalHandlers();
    // Stops SDL from making mouse events out of touches; fingers are handled by their own events
    // in PumpEvents.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // Only real displays: SDL would otherwise fall back to drawing off screen
    // without a word. Asking for a driver by name still works.
    if (SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
        // The drivers are tried in the order listed, so x11 comes first even in a Wayland session,
        // and wayland is offered only when its display variable is set.
        SDL_SetHint(SDL_HINT_VIDEODRIVER,
                    SDL_getenv("WAYLAND_DISPLAY") != nullptr ? "x11,wayland,KMSDRM" : "x11,KMSDRM");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("cannot open a window: no display (") + SDL_GetError() + ")";
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    // No multisampled visual: the renderer draws the world through its own
    // multisampled target, and a visual with samples makes every frame and
    // the context itself much dearer on software rasterisers.
    std::unique_ptr<Window> window(new Window());
    window->_window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, settings.width,
                         settings.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    // From here on a failed return destroys the Window object, whose destructor releases what
    // exists so far and ends the video part started above.
    if (window->_window == nullptr) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    window->_context = SDL_GL_CreateContext(window->_window);
    if (window->_context == nullptr) {
        error = std::string("cannot create an OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    error.clear();
    // Needs the context that was just made current. A refusal does not fail the opening; HasVsync
    // reports false instead.
    window->SetVsync(settings.vsync);
    return window;
}

// Undoes Open in reverse: the context goes before its window, and the video part last. The null
// checks cover an Open that stopped halfway.
Window::~Window() {
    if (_context != nullptr) {
        SDL_GL_DeleteContext(_context);
    }
    if (_window != nullptr) {
        SDL_DestroyWindow(_window);
    }
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::SetVsync(const bool on) {
    const bool accepted = SDL_GL_SetSwapInterval(on ? 1 : 0) == 0;
    // Reads the interval back as well, so that waiting swaps are reported only when they were
    // asked for, accepted and in force.
    _vsync = on && accepted && SDL_GL_GetSwapInterval() != 0;
    return accepted;
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(_window); }

// The flag starts out true, so the first call reports lost pixels even before any event has
// arrived.
bool Window::TakePixelsLost() {
    const bool lost = _pixelsLost;
    _pixelsLost = false;
    return lost;
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

glm::vec2 Window::MouseToPixels(const int x, const int y) const {
    int windowWidth = 0;
    int windowHeight = 0;
    SDL_GetWindowSize(_window, &windowWidth, &windowHeight);
    const glm::vec2 drawable = DrawableSize();
    // The two sizes differ on a high-DPI screen. For a window of 1280 by 720 with a surface of
    // 2560 by 1440 both scales are 2, and the mouse at (0, 0) becomes (1, 1439). A window size of
    // 0 falls back to a scale of 1 instead of dividing by zero.
    const float scaleX = windowWidth > 0 ? drawable.x / static_cast<float>(windowWidth) : 1.0f;
    const float scaleY = windowHeight > 0 ? drawable.y / static_cast<float>(windowHeight) : 1.0f;
    // SDL counts from the top left; the game from the bottom left, at pixel centres.
    return {(static_cast<float>(x) + 0.5f) * scaleX, drawable.y - (static_cast<float>(y) + 0.5f) * scaleY};
}

// SDL gives finger positions as fractions of the window from the top left, so no window size is
// needed: (0.25, 0.25) on a surface of 2560 by 1440 becomes (640, 1080).
glm::vec2 Window::FingerToPixels(const float x, const float y) const {
    const glm::vec2 drawable = DrawableSize();
    return {x * drawable.x, (1.0f - y) * drawable.y};
}

void Window::PumpEvents(InputState& input) {
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
        case SDL_QUIT: input.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED: _pixelsLost = true; break;
            default: break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
            // Mouse events that stem from a touch are skipped here and in the two cases below, or
            // one finger would count as both pointer and finger.
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.PointerPress(MouseToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT && event.button.which != SDL_TOUCH_MOUSEID) {
                input.PointerRelease(MouseToPixels(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) {
                input.PointerMove(MouseToPixels(event.motion.x, event.motion.y));
            }
            break;
        case SDL_FINGERDOWN:
            input.FingerDown(static_cast<long>(event.tfinger.fingerId),
                             FingerToPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            input.FingerMove(static_cast<long>(event.tfinger.fingerId),
                             FingerToPixels(event.tfinger.x, event.tfinger.y));
            break;
        case SDL_FINGERUP:
            input.FingerUp(static_cast<long>(event.tfinger.fingerId), FingerToPixels(event.tfinger.x, event.tfinger.y));
            break;
        default: break;
        }
    }
    // Passed on at every call, whether or not a resize event came, so the input state has the
    // current size after each pump.
    input.WindowResized(DrawableSize());
}

}  // namespace hl
