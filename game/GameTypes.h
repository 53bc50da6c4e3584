#pragma once

namespace huelink {

// The start scene of the game.
inline constexpr const char* kStartScene = "Loading";

// Registers the game's component types with content (again does nothing), after
// the engine's (hl::RegisterEngineTypes). Add every new game component here.
void RegisterGameTypes();

}  // namespace huelink
