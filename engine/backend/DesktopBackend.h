#pragma once

namespace hl {

// Makes windowed runtimes open an SDL2 window with the OpenGL renderer, and
// the SDL2_mixer sound card.
void UseDesktopBackend();

// SDL leaves SIGINT and SIGTERM to the program's own handlers (StopSignal.h);
// set before SDL starts a part that would take them.
void KeepOwnSignalHandlers();

}  // namespace hl
