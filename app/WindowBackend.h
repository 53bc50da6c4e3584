#pragma once

#include <memory>
#include <string>

#include "engine/platform/Haptics.h"

namespace huelink {

// The window backend (SDL2, OpenGL, SDL2_mixer) is a library of its own,
// installed at lib/huelink beside the game's bin folder and loaded only when
// something needs it: a headless run loads none of it.

// Loads it, once, and makes windowed runtimes use it. False with one line of
// reason (naming the file) when it cannot be loaded.
bool LoadWindowBackend(std::string& error);

// The game controller's rumble, from the window backend. Opened at once when
// `openNow`; otherwise at its first pattern, so that a run that plays none
// loads nothing. Without the backend it plays nothing.
std::unique_ptr<hl::HapticsDevice> MakeControllerHaptics(bool openNow);

}  // namespace huelink
