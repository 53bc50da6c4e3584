#pragma once

// The pixels of an SDL window as the X display holds them; kept apart from
// the tests, as Xlib's macros clash with GoogleTest's names.

#include <cstdint>

struct SDL_Window;

namespace window_test {

// Whether `window` is an X11 window whose pixels can be read.
bool CanReadPixels(SDL_Window* window);

// A hash of the window's size and of the pixels on the display now, once
// every drawing asked for so far has reached it.
std::uint64_t HashPixels(SDL_Window* window);

}  // namespace window_test
