#pragma once

namespace hl {

// The time of one engine, advanced once per frame.
struct FrameClock {
    long frame = 0;                  // frames run so far; 0 before the first
    double time = 0.0;               // game time, seconds (scaled)
    double unscaledTime = 0.0;       // real time of the frames, seconds
    float deltaTime = 0.0f;          // game time of this frame
    float unscaledDeltaTime = 0.0f;  // real time of this frame
};

}  // namespace hl
