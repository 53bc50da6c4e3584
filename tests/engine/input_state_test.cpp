/*
 * Feeds pointer, finger and window events into an InputState and checks what it reports within the
 * frame. BeginFrame opens a frame and clears what lasts only one frame; events follow, and queries
 * come last. ScriptedPointer plays a queued list of actions into the same state, one Step per
 * frame. The finger tests run with multi-touch off and on, because the first finger has to act as
 * the pointer in both.
 */
#include <gtest/gtest.h>

#include "engine/input/InputState.h"
#include "engine/input/ScriptedPointer.h"

namespace hl {
namespace {

// The expected answers for one frame. down and up mark the frame of a change, held the state after
// its events, so a press and release within one frame gives true, false, true.
struct Frame {
    bool down;
    bool held;
    bool up;
};

// The frame number serves only the failure message.
void ExpectFrame(const InputState& input, const Frame& expected, const int frame) {
    EXPECT_EQ(input.PointerDown(), expected.down) << "frame " << frame;
    EXPECT_EQ(input.PointerHeld(), expected.held) << "frame " << frame;
    EXPECT_EQ(input.PointerUp(), expected.up) << "frame " << frame;
}

TEST(InputState, DownAndUpLastOneFrameAndHeldLastsBetween) {
    InputState input;
    ScriptedPointer pointer;
    pointer.PressAt({10, 20});
    pointer.Wait(1);
    pointer.MoveTo({30, 20}, 2);
    pointer.Release();
    pointer.Wait(1);
    const Frame expected[] = {
        {true, true, false},   // press
        {false, true, false},  // wait
        {false, true, false},  // move
        {false, true, false},  // move
        {false, false, true},  // release
        {false, false, false},
    };
    // Six frames cover the script: one press, one wait, two moves, one release and one wait.
    for (int frame = 0; frame < 6; ++frame) {
        // BeginFrame has to come before Step; the other way round it would clear the press or
        // release before it is checked.
        input.BeginFrame();
        pointer.Step(input);
        ExpectFrame(input, expected[frame], frame);
    }
    EXPECT_TRUE(pointer.IsDone());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(30, 20));
}

TEST(InputState, APressAndReleaseInOneFrameReportBoth) {
    InputState input;
    input.BeginFrame();
    input.PointerPress({5, 5});
    input.PointerRelease({6, 5});
    // Held is already false, because the release came before the query.
    ExpectFrame(input, {true, false, true}, 0);
    input.BeginFrame();
    ExpectFrame(input, {false, false, false}, 1);
}

TEST(InputState, ARepeatedPressOrReleaseIsNotANewEdge) {
    InputState input;
    input.BeginFrame();
    input.PointerPress({1, 1});
    input.BeginFrame();
    input.PointerPress({2, 2});  // a second button event while held
    ExpectFrame(input, {false, true, false}, 1);
    // This release falls in frame 1 after its check; the next BeginFrame clears its edge, so frame
    // 2 begins with nothing held.
    input.PointerRelease({2, 2});
    input.BeginFrame();
    // Nothing is held any more, so this release must not report an up.
    input.PointerRelease({3, 3});
    ExpectFrame(input, {false, false, false}, 2);
}

TEST(ScriptedPointer, MovesInEvenStepsOverTheGivenFrames) {
    InputState input;
    ScriptedPointer pointer;
    pointer.PressAt({0, 0});
    pointer.MoveTo({100, 50}, 4);
    input.BeginFrame();
    // The first step plays only the press, so the four steps of the move start in the next frame.
    pointer.Step(input);
    // Going from (0, 0) to (100, 50) in 4 frames adds (25, 12.5) a frame, and the last step lands
    // exactly on the target.
    const glm::vec2 expected[] = {{25, 12.5f}, {50, 25}, {75, 37.5f}, {100, 50}};
    for (const glm::vec2& position : expected) {
        input.BeginFrame();
        pointer.Step(input);
        EXPECT_EQ(input.PointerPosition(), position);
    }
    input.BeginFrame();
    pointer.Step(input);  // ran out: nothing changes
    // The script has no release, so the pointer stays held after it ends.
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 50));
}

// The parameter tells whether multi-touch is on.
class Fingers : public testing::TestWithParam<bool> {};

// Two fingers: the first drives the pointer either way; the second is seen
// as a touch only with multi-touch on.
TEST_P(Fingers, TheFirstFingerDrivesThePointer) {
    const bool multiTouch = GetParam();
    InputState input;
    input.SetMultiTouchEnabled(multiTouch);
    input.BeginFrame();
    input.FingerDown(7, {100, 100});
    input.FingerDown(8, {300, 300});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));
    EXPECT_EQ(input.Touches().size(), multiTouch ? 2u : 1u);

    input.BeginFrame();
    // The second finger moves and lifts while the first stays down: neither may move the pointer
    // or end its press.
    input.FingerMove(8, {310, 300});
    input.FingerUp(8, {310, 300});
    EXPECT_EQ(input.PointerPosition(), glm::vec2(100, 100));
    EXPECT_TRUE(input.PointerHeld());
    EXPECT_FALSE(input.PointerUp());

    input.BeginFrame();
    input.FingerMove(7, {120, 90});
    EXPECT_EQ(input.PointerPosition(), glm::vec2(120, 90));
    // One touch in both modes: with multi-touch on, finger 8 ended in the frame before and is
    // dropped by now.
    ASSERT_EQ(input.Touches().size(), 1u);
    EXPECT_EQ(input.Touches()[0].fingerId, 7);
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Moved);

    input.BeginFrame();
    input.FingerUp(7, {120, 90});
    EXPECT_TRUE(input.PointerUp());
    // A lifted finger stays listed for the frame in which it ended; the next BeginFrame removes
    // it.
    EXPECT_EQ(input.Touches()[0].phase, TouchPhase::Ended);
    input.BeginFrame();
    EXPECT_TRUE(input.Touches().empty());

    // After the first finger lifts, the next one down takes over.
    input.FingerDown(9, {50, 60});
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), glm::vec2(50, 60));
}

INSTANTIATE_TEST_SUITE_P(MultiTouch, Fingers, testing::Values(false, true));

TEST(InputState, TurningMultiTouchOffDropsTheOtherFingers) {
    InputState input;
    input.BeginFrame();
    input.FingerDown(1, {10, 10});
    input.FingerDown(2, {20, 20});
    input.SetMultiTouchEnabled(false);
    ASSERT_EQ(input.Touches().size(), 1u);
    // The finger that went down first is the one that stays.
    EXPECT_EQ(input.Touches()[0].fingerId, 1);
    // A move of a dropped finger must not bring it back into the list.
    input.FingerMove(2, {25, 25});  // no longer tracked
    EXPECT_EQ(input.Touches().size(), 1u);
}

TEST(InputState, AResizeIsReportedOnceAndOnlyWhenTheSizeChanges) {
    InputState input;
    input.BeginFrame();
    input.WindowResized({800, 600});
    EXPECT_TRUE(input.WindowSizeChanged());
    input.BeginFrame();
    // The same size again is no change, so the flag stays clear while the size is kept.
    input.WindowResized({800, 600});
    EXPECT_FALSE(input.WindowSizeChanged());
    EXPECT_EQ(input.WindowSize(), glm::ivec2(800, 600));
}

}  // namespace
}  // namespace hl
