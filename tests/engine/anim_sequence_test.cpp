/*
 * Checks sequences: tweens placed on one timeline that is then delayed, looped, eased, killed or
 * completed as a whole. A sequence is built first, with its calls fixing where each tween lies,
 * and is then driven by manual frames. Most nested tweens are linear, so a value shows directly
 * how far the timeline has come. The last cases cover a nested tween that loses its target and the
 * calls a sequence refuses.
 */
#include "anim_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"

namespace animtest {
namespace {

class AnimSequence : public TweenTest {
protected:
    // Overrides the default ease, so that half the time means half the way.
    static hl::Tween& Linear(float& target, float end, float duration) {
        return To(target, end, duration).SetEase(hl::Ease::Linear);
    }
};

TEST_F(AnimSequence, InsertPlacesAnimationsAtTheirTimes) {
    // A slide: from 0 s one value in 0.5 s, from 0.5 s another in 0.5 s.
    float header = 0.0f;
    float button = 0.0f;
    int completions = 0;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    sequence.Insert(0.0f, Linear(header, 1.0f, 0.5f)).Insert(0.5f, Linear(button, 1.0f, 0.5f)).OnComplete([&] {
        ++completions;
    });
    // The length is the latest end on the timeline: the second tween starts at 0.5 and lasts 0.5.
    EXPECT_DOUBLE_EQ(sequence.PassDuration(), 1.0);
    // Taken while the sequence is alive, because the handle can still be asked after the sequence
    // has ended.
    hl::TweenHandle handle = sequence;

    Run(15);  // 0.25 s
    EXPECT_NEAR(header, 0.5f, 1e-4f);
    EXPECT_EQ(button, 0.0f);
    Run(30);  // 0.75 s
    EXPECT_EQ(header, 1.0f);
    EXPECT_NEAR(button, 0.5f, 1e-4f);
    // This makes 59 of 60 frames, so nothing may have completed yet.
    Run(14);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(handle.IsActive());
    Run(1);  // 1.0 s
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(button, 1.0f);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(AnimSequence, IntervalsAndJoinShiftTheTimeline) {
    float a = 0.0f;
    float b = 0.0f;
    float c = 0.0f;
    std::vector<std::string> events;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    // Join starts b together with a, and the prepended pause shifts everything already placed by
    // 0.25. That leaves a at 0.25 to 0.75, b at 0.25 to 0.5 and c at 1.25 to 1.75.
    sequence.Append(Linear(a, 1.0f, 0.5f).OnComplete([&] { events.push_back("a"); }))
        .Join(Linear(b, 1.0f, 0.25f).OnComplete([&] { events.push_back("b"); }))
        .AppendInterval(0.5f)
        .Append(Linear(c, 1.0f, 0.5f).OnComplete([&] { events.push_back("c"); }))
        .PrependInterval(0.25f)
        .OnComplete([&] { events.push_back("sequence"); });
    EXPECT_DOUBLE_EQ(sequence.PassDuration(), 1.75);

    Run(15);  // 0.25 s: the prepended pause has just ended
    // Compared with a tolerance because the sum of 15 frame times may land a hair past the start.
    EXPECT_NEAR(a, 0.0f, 1e-4f);
    EXPECT_NEAR(b, 0.0f, 1e-4f);
    Run(15);  // 0.5 s
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    Run(30);  // 1.0 s: a has ended, c waits for the appended pause
    EXPECT_EQ(a, 1.0f);
    Run(15);  // 1.25 s
    EXPECT_NEAR(c, 0.0f, 1e-4f);
    Run(15);  // 1.5 s
    EXPECT_NEAR(c, 0.5f, 1e-4f);
    Run(14);
    // Completions follow the end times, not the order of the calls: b ends at 0.5 and a at 0.75.
    EXPECT_EQ(events, (std::vector<std::string>{"b", "a"}));
    Run(1);  // 1.75 s
    // When the last nested tween and the sequence end on the same frame, the nested completion
    // comes first.
    EXPECT_EQ(events, (std::vector<std::string>{"b", "a", "c", "sequence"}));
}

TEST_F(AnimSequence, NestedAnimationsReadTheirStartWhenTheyStart) {
    // A tile pop on one value: 1 -> 1.4 -> 1 -> 0.
    float scale = 1.0f;
    int reads = 0;
    // The getter counts its calls, which shows when each tween reads its start value.
    auto step = [&](float end, float duration) -> hl::Tween& {
        return hl::Tweens::To<float>(
                   [&] {
                       ++reads;
                       return scale;
                   },
                   [&](float v) { scale = v; }, end, duration)
            .SetEase(hl::Ease::Linear);
    };
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    // No start is read here. If it were, all three would start from 1 and the second, going to 1,
    // would not move.
    sequence.Append(step(1.4f, 0.1f)).Append(step(1.0f, 0.1f)).Append(step(0.0f, 0.1f));
    hl::TweenManager::Instance().Update(0.05f);
    EXPECT_EQ(reads, 1);
    EXPECT_NEAR(scale, 1.2f, 1e-5f);
    // The value is 1.2 again, now half way down from 1.4 to 1, so only the read count tells this
    // point from the one before.
    hl::TweenManager::Instance().Update(0.1f);  // 0.15 s: the second has read 1.4
    EXPECT_EQ(reads, 2);
    EXPECT_NEAR(scale, 1.2f, 1e-5f);
    hl::TweenManager::Instance().Update(0.1f);  // 0.25 s
    EXPECT_NEAR(scale, 0.5f, 1e-5f);
    hl::TweenManager::Instance().Update(0.05f);
    EXPECT_EQ(scale, 0.0f);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(AnimSequence, ALongFrameRunsEveryNestedAnimationInOrder) {
    float value = 0.0f;
    std::vector<int> order;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    for (int i = 1; i <= 3; ++i) {
        // i is captured by value because the callback runs after the loop has ended.
        sequence.Append(Linear(value, static_cast<float>(i), 0.1f).OnComplete([&order, i] { order.push_back(i); }));
    }
    bool done = false;
    sequence.OnComplete([&] { done = true; });
    // A single step of 5 s covers the whole 0.3 s timeline. Each tween still starts from the end
    // of the one before and completes in turn.
    hl::TweenManager::Instance().Update(5.0f);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(value, 3.0f);
    EXPECT_TRUE(done);
}

TEST_F(AnimSequence, RestartLoopsJumpBackToTheStartValues) {
    // A pointing hand: pause, press, move, release, again and again.
    float size = 1.0f;
    float x = 0.0f;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    // One pass lasts 1.75 s: pause to 0.25, press to 0.5, move to 1.5, release to 1.75.
    sequence.AppendInterval(0.25f)
        .Append(Linear(size, 0.85f, 0.25f))
        .Append(Linear(x, 10.0f, 1.0f))
        .Append(Linear(size, 1.0f, 0.25f))
        .SetLoops(-1, hl::LoopType::Restart);
    hl::TweenHandle handle = sequence;
    Run(4, 0.25f);  // 1.0 s: half way through the move
    EXPECT_EQ(size, 0.85f);
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    // Seven steps end exactly on the boundary, and the values already belong to the new pass: x
    // has jumped from 10 back to 0.
    Run(3, 0.25f);  // 1.75 s: a new pass begins
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(size, 1.0f);
    // This is 0.5 s into the second pass, where the press has just ended.
    Run(2, 0.25f);  // 2.25 s: pressed again, from the first start values
    EXPECT_EQ(size, 0.85f);
    EXPECT_EQ(x, 0.0f);
    Run(2, 0.25f);  // 2.75 s
    EXPECT_NEAR(x, 5.0f, 1e-4f);
    EXPECT_TRUE(handle.IsActive());
}

TEST_F(AnimSequence, YoyoLoopsPlayTheTimelineBackwards) {
    float a = 0.0f;
    float b = 0.0f;
    int aCompletions = 0;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    // Each pass lasts 2 s. The second runs in reverse, so b goes back from 2 to 3 s and a from 3
    // to 4 s.
    sequence.Append(Linear(a, 10.0f, 1.0f).OnComplete([&] { ++aCompletions; }))
        .Append(Linear(b, 10.0f, 1.0f))
        .SetLoops(2, hl::LoopType::Yoyo);
    Run(6, 0.25f);  // 1.5 s
    EXPECT_EQ(a, 10.0f);
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    Run(4, 0.25f);  // 2.5 s: half way back through b
    EXPECT_NEAR(b, 5.0f, 1e-4f);
    EXPECT_EQ(a, 10.0f);
    Run(4, 0.25f);  // 3.5 s: b is back at its start, a on its way
    EXPECT_EQ(b, 0.0f);
    EXPECT_NEAR(a, 5.0f, 1e-4f);
    Run(2, 0.25f);
    EXPECT_EQ(a, 0.0f);
    // The nested completion fires on the forward pass only. Playing back through it does not fire
    // it again.
    EXPECT_EQ(aCompletions, 1);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(AnimSequence, EaseOfTheSequenceShapesTheWholeTimeline) {
    float value = 0.0f;
    hl::Tweens::NewSequence().Append(Linear(value, 10.0f, 1.0f)).SetEase(hl::Ease::InQuad);
    // Half the time under InQuad is 0.5 * 0.5 = 0.25 of the timeline, and the linear tween inside
    // turns that into 2.5.
    Run(2, 0.25f);
    EXPECT_NEAR(value, 2.5f, 1e-4f);
}

TEST_F(AnimSequence, KillAndTargetStopTheWholeSequence) {
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    hl::LifeFlag owner;
    hl::Sequence& first = hl::Tweens::NewSequence();
    // The target is set on the sequence, so the end of the owner stops everything nested in it.
    first.Append(Linear(a, 1.0f, 1.0f).OnComplete([&] { ++completions; })).SetTarget(owner.Watch()).OnComplete([&] {
        ++completions;
    });
    hl::Sequence& second = hl::Tweens::NewSequence();
    second.Append(Linear(b, 1.0f, 1.0f)).Append(Linear(b, 5.0f, 1.0f)).OnComplete([&] { ++completions; });
    hl::TweenHandle secondHandle = second;
    Run(2, 0.25f);
    // Both sequences are 0.5 s in. One loses its owner and the other is killed without completion,
    // so the values stay at 0.5 and no completion runs, although the frames that follow would have
    // finished both.
    owner.Kill();
    secondHandle.Kill();
    Run(8, 0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_NEAR(b, 0.5f, 1e-4f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);

    // Completed on request: every nested animation runs to its end in order.
    float c = 0.0f;
    hl::Sequence& third = hl::Tweens::NewSequence();
    third.Append(Linear(c, 1.0f, 1.0f)).Append(Linear(c, 5.0f, 1.0f)).OnComplete([&] { ++completions; });
    hl::TweenHandle thirdHandle = third;
    Run(1, 0.25f);
    // Only 0.25 s in, completion runs the rest: c goes to 1, then to 5, and the sequence's own
    // completion is the first one counted.
    thirdHandle.Kill(true);
    EXPECT_EQ(c, 5.0f);
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimSequence, ANestedTweenWhoseTargetExpiredIsSkipped) {
    float a = 0.0f;
    float b = 0.0f;
    hl::LifeFlag owner;
    int completions = 0;
    // Here the target belongs to the nested tween alone, unlike a target set on the sequence.
    hl::Tweens::NewSequence()
        .Append(Linear(a, 1.0f, 1.0f).SetTarget(owner.Watch()).OnComplete([&] { ++completions; }))
        .Join(Linear(b, 1.0f, 1.0f))
        .OnComplete([&] { ++completions; });
    Run(2, 0.25f);
    // From here a stays at 0.5 and its completion is lost, while b and the timeline run on to
    // their end at 1 s.
    owner.Kill();
    Run(2, 0.25f);
    EXPECT_NEAR(a, 0.5f, 1e-4f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);  // the sequence's own
}

TEST_F(AnimSequence, RefusesWhatCannotBeNested) {
    float value = 0.0f;
    hl::Sequence& sequence = hl::Tweens::NewSequence();
    // A tween that loops for ever has no end, so nothing could be placed after it.
    EXPECT_THROW(sequence.Append(Linear(value, 1.0f, 1.0f).SetLoops(-1)), std::invalid_argument);
    EXPECT_THROW(sequence.SetLoops(2, hl::LoopType::Incremental), std::invalid_argument);
    EXPECT_THROW(sequence.Append(sequence), std::logic_error);
    // These refusals leave the sequence usable: it takes a tween further down.
    EXPECT_THROW(sequence.AppendInterval(-1.0f), std::invalid_argument);

    // Left outside any sequence, so the next frame starts it by itself.
    hl::Tween& running = Linear(value, 1.0f, 1.0f);
    hl::Tween& nested = Linear(value, 1.0f, 1.0f);
    sequence.Append(nested);
    // A tween belongs to one sequence at most, and this one has already been taken.
    EXPECT_THROW(hl::Tweens::NewSequence().Append(nested), std::logic_error);
    // One frame starts both the lone tween and the sequence. After it a started tween can no
    // longer be nested, and a started sequence takes no more tweens.
    Run(1);
    EXPECT_THROW(hl::Tweens::NewSequence().Append(running), std::logic_error);
    EXPECT_THROW(sequence.Append(Linear(value, 1.0f, 1.0f)), std::logic_error);
    EXPECT_THROW(nested.SetDelay(1.0f), std::logic_error);
}

}  // namespace
}  // namespace animtest
