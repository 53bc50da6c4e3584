/*
 * Reads a window's picture back through Xlib and folds it into one 64-bit number, so that two
 * pictures can be compared without keeping them. Both public functions start from the same lookup
 * of the X11 display and window, and a hash of 0 stands for a window that could not be read.
 */
#include "WindowPixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <SDL.h>
#include <SDL_syswm.h>

namespace window_test {

namespace {

bool X11Of(SDL_Window* window, Display*& display, ::Window& handle) {
    SDL_SysWMinfo info;
    // SDL compares this version with its own before filling the struct, so it must be set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) {
        return false;
    }
    display = info.info.x11.display;
    handle = info.info.x11.window;
    return display != nullptr;
}

}  // namespace

bool CanReadPixels(SDL_Window* window) {
    Display* display = nullptr;
    ::Window handle = 0;
    return X11Of(window, display, handle);
}

std::uint64_t HashPixels(SDL_Window* window) {
    Display* display = nullptr;
    ::Window handle = 0;
    if (!X11Of(window, display, handle)) {
        return 0;
    }
    XSync(display, False);  // the swap has reached the display
    XWindowAttributes attributes;
    XGetWindowAttributes(display, handle, &attributes);
    std::uint64_t hash = 1469598103934665603ULL;
    const auto mix = [&hash](const std::uint64_t value) {
        hash ^= value;
        hash *= 1099511628211ULL;
    };
    // The size goes in before the pixels, so a 2x3 and a 3x2 window of one colour differ.
    mix(static_cast<std::uint64_t>(attributes.width));
    mix(static_cast<std::uint64_t>(attributes.height));
    XImage* image = XGetImage(display, handle, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    for (int y = 0; y < attributes.height; ++y) {
        for (int x = 0; x < attributes.width; ++x) {
            // Only the low 24 bits count; whatever the top byte holds cannot change the hash.
            mix(XGetPixel(image, x, y) & 0xFFFFFFUL);
        }
    }
    XDestroyImage(image);
    return hash;
}

}  // namespace window_test
