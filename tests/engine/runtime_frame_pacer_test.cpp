/*
 * Checks FramePacer::NextTick, which decides when a frame is due from the previous tick, the
 * moment the work was done and the period. A table covers single decisions; a simulated run then
 * feeds each returned tick into the next call. All times are computed, so nothing here sleeps or
 * reads a clock.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/runtime/FramePacer.h"

namespace hl {
namespace {

using namespace std::chrono_literals;
using Clock = FramePacer::Clock;

constexpr Clock::duration kPeriod = 16ms;
const Clock::time_point kStart = Clock::time_point() + 1h;

TEST(FramePacer, TheNextTickKeepsTheScheduleUnlessAWholePeriodLate) {
    struct Case {
        const char* what;
        bool hasPrevious;
        // Both durations are offsets from kStart, which is passed as the previous tick even when
        // hasPrevious is false.
        Clock::duration doneAfterPrevious;  // when the frame's work was done
        Clock::duration tickAfterPrevious;
    };
    const Case cases[] = {
        {"the first frame starts the schedule", false, 5ms, 5ms},
        {"an early frame waits for its tick", true, 3ms, 16ms},
        {"a frame done on its tick", true, 16ms, 16ms},
        {"a little late: the next frame catches up", true, 20ms, 16ms},
        {"just under a period late", true, 31ms, 16ms},
        {"a whole period late starts again", true, 32ms, 32ms},
        {"a stall starts again", true, 500ms, 500ms},
    };
    for (const Case& c : cases) {
        const Clock::time_point tick =
            FramePacer::NextTick(kStart, c.hasPrevious, kStart + c.doneAfterPrevious, kPeriod);
        EXPECT_EQ(tick - kStart, c.tickAfterPrevious) << c.what;
    }
}

TEST(FramePacer, FramesOfUnevenWorkEndOnEvenTicks) {
    // The expected ticks are 2, 18, 34, 50, 66 and 82 ms. The 19 ms frame ends at 53, late for 50,
    // so the next starts at 53 and still makes 66.
    const std::vector<Clock::duration> work = {2ms, 15ms, 7ms, 19ms, 1ms, 12ms};
    Clock::time_point tick;
    Clock::time_point done = kStart;
    for (std::size_t i = 0; i < work.size(); ++i) {
        // A frame starts once the previous one's tick has come, or later when that one ran late.
        const Clock::time_point start = i == 0 ? kStart : std::max(tick, done);
        done = start + work[i];
        tick = FramePacer::NextTick(tick, i > 0, done, kPeriod);
        EXPECT_EQ(tick - kStart, work[0] + kPeriod * static_cast<int>(i)) << "frame " << i;
    }
}

}  // namespace
}  // namespace hl
