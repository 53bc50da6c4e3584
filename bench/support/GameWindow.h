#pragma once

// The game in a 405 x 720 window, as the window benches run it.

#include <memory>

#include "engine/runtime/Runtime.h"

namespace bench {

// Unpaced, a fixed step of 1/60 s: frames as fast as they render.
hl::RuntimeSettings UnpacedGameWindow();
// Paced as a player's window is, with the clock's own steps.
hl::RuntimeSettings PacedGameWindow();

// The runtime with the game's types registered; exits with a line on
// stderr, naming `bench`, when no window opens.
std::unique_ptr<hl::Runtime> OpenGame(const hl::RuntimeSettings& settings, const char* bench);

// Stores `level` as the current one, loads the start scene and runs frames
// until the level is in play; exits with a line on stderr after a minute
// of frames.
void StartLevel(hl::Runtime& runtime, int level, const char* bench);

}  // namespace bench
