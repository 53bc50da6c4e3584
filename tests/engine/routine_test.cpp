/*
 * Checks how coroutines started on a component run along with the engine's frames. StartRoutine
 * runs the body at once up to its first co_await; later frames resume it when its wait is over.
 * The test components append to marks as they pass each point, so the list shows on which frames
 * they ran. Other tests destroy the owner, stop routines, change the time scale or throw, and then
 * check that nothing more is resumed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "scene_components.h"

using ::testing::ElementsAre;

namespace {

// Records the frame numbers at which its routine passes each point.
class Waiter : public hl::Component {
public:
    std::vector<long> marks;

    // Marks the start and the end of each wait, so a full run leaves times + 1 entries.
    hl::Routine Wait(float seconds, int times) {
        marks.push_back(hl::Time::FrameCount());
        for (int i = 0; i < times; ++i) {
            co_await hl::WaitForSeconds(seconds);
            marks.push_back(hl::Time::FrameCount());
        }
    }
    hl::Routine Frames(int times) {
        for (int i = 0; i < times; ++i) {
            co_await hl::NextFrame();
            marks.push_back(hl::Time::FrameCount());
        }
    }
    // The marks are step numbers here, not frames: 1 shows that the body goes on after Destroy, 2
    // would show that it was resumed.
    hl::Routine DestroySelfThenWait() {
        hl::Destroy(GetGameObject());
        marks.push_back(1);
        co_await hl::NextFrame();
        marks.push_back(2);
    }
    // Waits first so that the error comes out of a frame and not out of StartRoutine.
    hl::Routine Fail() {
        co_await hl::NextFrame();
        throw std::runtime_error("routine failed");
    }
};

// Starts its routine from Update on the first frame.
class UpdateStarter : public Waiter {
public:
    float seconds = 0.0f;
    void Update() override {
        // Wait adds a mark before its first co_await, so the list is no longer empty after the
        // first Update and the routine is started only once.
        if (marks.empty()) {
            StartRoutine(Wait(seconds, 1));
        }
    }
};

class RoutineTest : public test::EngineTest {
protected:
    hl::Ref<Waiter> MakeWaiter() { return hl::CreateObject("Waiter")->AddComponent<Waiter>(); }
};

TEST_F(RoutineTest, RunsAtOnceToItsFirstWait) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Wait(1.0f, 1));
    EXPECT_THAT(waiter->marks, ElementsAre(0));
}

TEST_F(RoutineTest, WaitsSecondsOfGameTime) {
    struct Case {
        float seconds;
        long resumeFrame;  // started in the Update of frame 1, at 1/60 s
    };
    // At 1/60 s a frame, 0.07 s is 4.2 frames and so takes five: started on frame 1, it resumes on
    // frame 6. 0.5 s is 30 frames and ends on 31. A wait of zero still takes one frame.
    for (const Case& c : {Case{0.0f, 2}, Case{0.07f, 6}, Case{0.5f, 31}, Case{1.0f, 61}}) {
        SCOPED_TRACE(c.seconds);
        auto starter = hl::CreateObject("Starter")->AddComponent<UpdateStarter>();
        starter->seconds = c.seconds;
        const long first = hl::Time::FrameCount() + 1;
        for (int i = 0; i < 70; ++i) {
            engine.Frame();
        }
        ASSERT_EQ(starter->marks.size(), 2u);
        EXPECT_EQ(starter->marks[0], first);
        // The frame count runs on from case to case, so it is turned back into one where the
        // starting frame is 1.
        EXPECT_EQ(starter->marks[1] - first + 1, c.resumeFrame);
        hl::Destroy(starter->GetGameObject());
    }
}

TEST_F(RoutineTest, ZeroWaitEndsOnALaterFrameEvenWhenStartedInTheRoutinesPhase) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Wait(0.0f, 3));
    engine.RunFrames(3);
    // Each wait after the first begins while routines are being resumed. If a zero wait could end
    // in that same pass, all three marks would fall on frame 1.
    EXPECT_THAT(waiter->marks, ElementsAre(0, 1, 2, 3));
}

TEST_F(RoutineTest, DelayCallsItsActionOnceTheWaitIsOverAndSkipsAMissingOne) {
    auto waiter = MakeWaiter();
    std::vector<long> called;
    waiter->StartRoutine(hl::Delay(0.05f, [&called] { called.push_back(hl::Time::FrameCount()); }));
    waiter->StartRoutine(hl::Delay(0.05f, nullptr));
    engine.RunFrames(2);
    EXPECT_TRUE(called.empty());
    engine.RunFrames(4);
    // 0.05 s is three frames. The run goes on to frame 6 to show that the action is called only
    // once.
    EXPECT_THAT(called, ElementsAre(3));
    EXPECT_EQ(scene().GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, StopsWhenItsObjectIsDestroyed) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Frames(10));
    engine.RunFrames(2);
    hl::Destroy(waiter->GetGameObject());
    engine.RunFrames(3);
    EXPECT_THAT(waiter->marks, ElementsAre(1, 2));
    EXPECT_EQ(scene().GetRoutines().Count(), 0);
}

TEST_F(RoutineTest, StopsWhenItsComponentAloneIsDestroyed) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Frames(10));
    hl::Destroy(waiter);
    engine.RunFrames(3);
    // Frames adds no mark before its first wait, so an empty list means it was never resumed.
    EXPECT_TRUE(waiter->marks.empty());
}

TEST_F(RoutineTest, RoutineDestroyingItsOwnObjectStopsAtItsNextWait) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->DestroySelfThenWait());
    engine.RunFrames(3);
    EXPECT_THAT(waiter->marks, ElementsAre(1));
}

TEST_F(RoutineTest, TimeScaleZeroFreezesTimedWaitsButNotFrames) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Wait(0.1f, 1));
    auto framer = MakeWaiter();
    framer->StartRoutine(framer->Frames(3));
    hl::Time::SetTimeScale(0.0f);
    engine.RunFrames(30);
    EXPECT_EQ(waiter->marks.size(), 1u);
    EXPECT_EQ(framer->marks.size(), 3u);
    EXPECT_FLOAT_EQ(hl::Time::DeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(hl::Time::UnscaledDeltaTime(), 1.0f / 60.0f);
    hl::Time::SetTimeScale(1.0f);
    engine.RunFrames(6);
    // The 30 frozen frames add nothing to the wait. Its 0.1 s takes the six frames after the scale
    // is restored, 30 + 6 = 36.
    EXPECT_THAT(waiter->marks, ElementsAre(0, 36));
}

TEST_F(RoutineTest, StopRoutineAndStopAll) {
    auto waiter = MakeWaiter();
    const hl::RoutineId first = waiter->StartRoutine(waiter->Frames(5));
    waiter->StartRoutine(waiter->Frames(5));
    engine.Frame();
    waiter->StopRoutine(first);
    engine.Frame();
    // Both routines mark frame 1; after the first is stopped, only the second marks frame 2.
    EXPECT_THAT(waiter->marks, ElementsAre(1, 1, 2));
    waiter->StopAllRoutines();
    engine.Frame();
    EXPECT_EQ(waiter->marks.size(), 3u);
}

TEST_F(RoutineTest, ErrorInARoutineReachesTheFrame) {
    auto waiter = MakeWaiter();
    waiter->StartRoutine(waiter->Fail());
    EXPECT_THROW(engine.Frame(), std::runtime_error);
    // The failed routine has to be removed even though its error leaves the frame, or the next
    // frame would meet it again.
    EXPECT_EQ(scene().GetRoutines().Count(), 0);
    EXPECT_NO_THROW(engine.Frame());
}

}  // namespace
