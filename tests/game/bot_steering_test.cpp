#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "bot/Driver.h"
#include "engine/input/ScriptedPointer.h"

using namespace huelink;

namespace {

// The finger closes the gap at most `speed` pixels a frame, and calls the
// drag done only once the gap is under 2 pixels after three frames.
TEST(Steering, StepsAtMostItsSpeedAndArrivesOnlyAfterThreeFrames) {
    struct Case {
        const char* what;
        glm::vec2 gap;
        bool arrived;
        glm::vec2 finger;  // after the step, from (100, 100)
    };
    const Case cases[] = {
        {"a long gap: one speed step along it", {300.0f, 400.0f}, false, {142.0f, 156.0f}},
        {"a short gap: closed at once", {30.0f, -40.0f}, false, {130.0f, 60.0f}},
        {"no gap yet in the first frames: stays a step", {1.0f, 0.0f}, false, {101.0f, 100.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        hl::ScriptedPointer pointer;
        Steering finger({100.0f, 100.0f}, 70.0f);
        EXPECT_EQ(finger.Step(pointer, c.gap), c.arrived);
        EXPECT_NEAR(glm::length(finger.Finger() - c.finger), 0.0f, 1e-3f);
        EXPECT_FALSE(pointer.IsDone());
        EXPECT_EQ(finger.Frames(), 1);
    }

    hl::ScriptedPointer pointer;
    Steering finger({100.0f, 100.0f}, 70.0f);
    for (int frame = 1; frame <= 3; ++frame) {
        EXPECT_FALSE(finger.Step(pointer, {1.0f, 0.0f})) << "frame " << frame;
    }
    const glm::vec2 before = finger.Finger();
    EXPECT_TRUE(finger.Step(pointer, {1.0f, 0.0f}));
    EXPECT_EQ(finger.Finger(), before);
    EXPECT_EQ(finger.Frames(), 4);
}

}  // namespace
