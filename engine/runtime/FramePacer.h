#pragma once

#include <chrono>

namespace hl {

// Holds frames to a steady rate where the display does not (no vsync): each
// frame ends on the next tick of a fixed schedule. A frame that runs late
// is not made up for by short ones: past a whole period late, the schedule
// starts again from that frame.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(double framesPerSecond);

    // Sleeps until the current frame's tick; call once a frame, after the swap.
    void Wait();
    // Starts the schedule again from now, without a sleep: a frame paced by
    // something else (a swap that waited for the display) ended now.
    void Restart();

    // The tick a frame ends on, given the previous tick (none on the first
    // frame) and the time the frame's work was done.
    static Clock::time_point NextTick(Clock::time_point previous, bool hasPrevious, Clock::time_point now,
                                      Clock::duration period);

private:
    Clock::duration _period;
    Clock::time_point _tick;
    bool _hasTick = false;
};

}  // namespace hl
