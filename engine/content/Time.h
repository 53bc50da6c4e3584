#pragma once

namespace hl {

// Frame time of the current engine, and the global time scale. Game time is
// real frame time times the scale; the scale is static and survives scene
// loads (and engines): reset it in tests that change it.
class Time {
public:
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double GameTime();
    static double UnscaledTime();
    static long FrameCount();

    static float GetTimeScale();
    static void SetTimeScale(float scale);
};

}  // namespace hl
