#include <gtest/gtest.h>

#include "bot/AutoplayWatchdog.h"

using namespace huelink;

namespace {

// 400 levels of 3000 frames each, 1,200,000 frames in all: each level starts
// within the limit of the previous end, so the watchdog never trips.
TEST(AutoplayWatchdog, LongRunOfLevelsNeverTrips) {
    constexpr long kLimit = 1000000;
    AutoplayWatchdog watchdog(kLimit, 5);
    long frame = 5;
    for (int level = 0; level < 400; ++level) {
        frame += 200;  // between levels: screens and the loading scene
        ASSERT_FALSE(watchdog.NoLevelStarted(frame)) << "level " << level;
        frame += 2800;  // the level itself
        watchdog.LevelEnded(frame);
    }
    EXPECT_GT(frame, kLimit);
}

// A stall counts from the end of the last level, or from the launch.
TEST(AutoplayWatchdog, StallTripsOnceTheLimitHasPassed) {
    AutoplayWatchdog watchdog(1000, 40);
    EXPECT_FALSE(watchdog.NoLevelStarted(1040));
    EXPECT_TRUE(watchdog.NoLevelStarted(1041));
    watchdog.LevelEnded(5000);
    EXPECT_FALSE(watchdog.NoLevelStarted(6000));
    EXPECT_TRUE(watchdog.NoLevelStarted(6001));
}

}  // namespace
