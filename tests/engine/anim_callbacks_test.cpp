/*
 * Checks what callbacks may do to the tweens while the manager is in the middle of an update:
 * chain a new one, create many, kill themselves or others, or clear everything. Frames are run by
 * hand at 1/60 s, so each expectation can be counted in frames. Handles are the way to ask about a
 * tween after it may have ended, and the last case shows that they still answer then.
 */
#include "anim_fixture.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/anim/Tweens.h"

namespace animtest {
namespace {

class AnimCallbacks : public TweenTest {};

TEST_F(AnimCallbacks, ACompletionCanChainTheNextMoveOfTheSameValue) {
    // A step sliding in: after 0.5 s to -2 in 0.5 s, then to 0 in 0.1 s, elastic.
    float x = 30.0f;
    bool settled = false;
    To(x, -2.0f, 0.5f).SetDelay(0.5f).OnComplete([&] {
        To(x, 0.0f, 0.1f).SetEase(hl::Ease::OutElastic).OnComplete([&] { settled = true; });
    });
    Run(60);  // 1.0 s
    EXPECT_EQ(x, -2.0f);
    // The first tween is gone and the one made in its completion is already counted.
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 1);
    Run(1);
    EXPECT_GT(x, -2.0f) << "the chained move reads its start from the first one's end";
    // The chained move lasts 0.1 s, or six frames. After this it has had five, so it must not have
    // settled yet.
    Run(4);
    EXPECT_FALSE(settled);
    Run(1);  // 1.1 s
    EXPECT_TRUE(settled);
    EXPECT_EQ(x, 0.0f);
}

TEST_F(AnimCallbacks, AnimationsMadeDuringAnUpdateStartWithTheNextOne) {
    // Enough new tweens to move the manager's storage while it walks it.
    std::vector<float> values(200, 0.0f);
    float trigger = 0.0f;
    // A duration of zero completes on the first update, which puts the creation of 200 tweens
    // inside the manager's own walk.
    To(trigger, 1.0f, 0.0f).OnComplete([&] {
        for (float& v : values) {
            To(v, 1.0f, 2.0f * kFrame).SetEase(hl::Ease::Linear);
        }
    });
    Run(1);
    // The new tweens were not stepped in the update that made them. Two frames long and linear,
    // they stand at 0.5 after the next update and at 1 after the one after that.
    EXPECT_EQ(values[0], 0.0f);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 200);
    Run(1);
    EXPECT_NEAR(values[199], 0.5f, 1e-5f);
    Run(1);
    EXPECT_EQ(values[199], 1.0f);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(AnimCallbacks, ACallbackCanKillItselfOrOthers) {
    float self = 0.0f;
    float later = 0.0f;
    float earlier = 0.0f;
    int completions = 0;
    hl::TweenHandle earlierHandle = To(earlier, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    // Declared ahead of the tweens because the update callback captures them by reference. Both
    // are filled in before the first frame runs.
    hl::TweenHandle selfHandle;
    hl::TweenHandle laterHandle;
    int updates = 0;
    selfHandle = To(self, 1.0f, 1.0f)
                     .SetEase(hl::Ease::Linear)
                     .OnUpdate([&] {
                         // On the third frame this kills a tween already stepped in this frame,
                         // the one being stepped, and one whose turn is still to come.
                         if (++updates == 3) {
                             selfHandle.Kill();
                             laterHandle.Kill();
                             earlierHandle.Kill();
                         }
                     })
                     .OnComplete([&] { ++completions; });
    laterHandle = To(later, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Run(2);
    const float laterBefore = later;
    Run(1);
    // The value is written before OnUpdate is called, so the third step still counts: 3 frames of
    // 1/60.
    EXPECT_NEAR(self, 3.0f / 60.0f, 1e-5f);
    EXPECT_EQ(later, laterBefore) << "killed before its turn in this frame";
    EXPECT_GT(earlier, 0.0f);
    Run(100);
    EXPECT_EQ(updates, 3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(selfHandle.IsActive());
    EXPECT_FALSE(laterHandle.IsActive());
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(AnimCallbacks, KillWithCompletionFromItsOwnUpdateCompletesOnce) {
    float value = 0.0f;
    int completions = 0;
    hl::TweenHandle handle;
    // Kill(true) jumps to the end value and fires the completion, here from within the tween's own
    // step. The step must not then complete it a second time.
    handle = To(value, 8.0f, 1.0f).OnUpdate([&] { handle.Kill(true); }).OnComplete([&] { ++completions; });
    Run(3);
    EXPECT_EQ(value, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(handle.IsActive());
}

TEST_F(AnimCallbacks, KillAllAndResetFromACallbackAreSafe) {
    float a = 0.0f;
    float b = 0.0f;
    int completions = 0;
    // On the sixth frame a ends, and its completion finishes b as well: b jumps from about 0.1 to
    // 1 and its completion runs once.
    To(a, 1.0f, 0.1f).OnComplete([&] { hl::TweenManager::Instance().KillAll(true); });
    To(b, 1.0f, 1.0f).OnComplete([&] { ++completions; });
    Run(6);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(completions, 1);

    hl::TweenHandle survivor = To(b, 5.0f, 1.0f);
    To(a, 0.0f, 0.1f).OnComplete([] { hl::TweenManager::Instance().Reset(); });
    Run(7);
    EXPECT_FALSE(survivor.IsActive());
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
}

TEST_F(AnimCallbacks, HandlesStaySafeAfterTheEnd) {
    float value = 0.0f;
    hl::TweenHandle empty;
    EXPECT_FALSE(empty.IsActive());
    // A handle that was never given a tween can be killed, even with completion, and nothing
    // happens.
    empty.Kill(true);

    hl::TweenHandle handle = To(value, 1.0f, 0.5f).SetDelay(0.5f);
    EXPECT_TRUE(handle.IsActive());
    EXPECT_FALSE(handle.IsPlaying());
    // The delay takes 30 frames, so the 31st is the first one clearly inside the tween. The handle
    // is active throughout but playing only from then on.
    Run(31);
    EXPECT_TRUE(handle.IsPlaying());
    Run(30);
    EXPECT_FALSE(handle.IsActive());
    handle.Kill(true);

    hl::TweenHandle cleared = To(value, 2.0f, 0.5f);
    hl::TweenManager::Instance().Reset();
    EXPECT_FALSE(cleared.IsActive());
    // The handle outlived its tween, so asking for completion does not move the value to 2.
    cleared.Kill(true);
    EXPECT_EQ(value, 1.0f);
}

}  // namespace
}  // namespace animtest
