#pragma once

namespace hl {

// Makes windowed runtimes open an SDL2 window with the OpenGL renderer, and
// the SDL2_mixer sound card.
void UseDesktopBackend();

}  // namespace hl
