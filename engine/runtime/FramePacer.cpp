/*
 * Keeps the last tick and sleeps until the one NextTick derives from it.
 */
#include "engine/runtime/FramePacer.h"

#include <thread>

namespace hl {

// The rate must be above zero.
FramePacer::FramePacer(const double framesPerSecond)
    : _period(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond))) {}

FramePacer::Clock::time_point FramePacer::NextTick(const Clock::time_point previous, const bool hasPrevious,
                                                   const Clock::time_point now, const Clock::duration period) {
    if (!hasPrevious) {
        return now;
    }
    // With a 10 ms period and a previous tick at 100, work done at 115 gives 110, already past, so
    // Wait does not sleep; at 120 the schedule restarts from 120.
    const Clock::time_point next = previous + period;
    // Late by less than a period: keep the schedule, the next frame catches up.
    return now - next >= period ? now : next;
}

void FramePacer::Restart() {
    _tick = Clock::now();
    _hasTick = true;
}

void FramePacer::Wait() {
    _tick = NextTick(_tick, _hasTick, Clock::now(), _period);
    _hasTick = true;
    std::this_thread::sleep_until(_tick);
}

}  // namespace hl
