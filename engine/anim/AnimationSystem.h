#pragma once

namespace hl {

class Engine;

// Runs every animation of the process once a frame, on game time.
void InstallAnimations(Engine& engine);

}  // namespace hl
