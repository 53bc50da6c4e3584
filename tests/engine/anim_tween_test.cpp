/*
 * Pins down the life of a single tween: when it reads its start, on which frame it completes, how
 * it loops, and what killing it, losing its target or stopping game time does. The fixture owns
 * one float, FloatTo starts a tween on it, and Run advances the manager by a number of frames.
 * Counters captured by the callbacks show whether and how often a tween read, updated or
 * completed. Many tests step by 0.25 s, which a float holds exactly, so times land right on the
 * ends of passes.
 */
#include "anim_fixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/anim/Tweens.h"
#include "engine/core/Lifetime.h"

namespace animtest {
namespace {

class AnimTween : public TweenTest {
protected:
    // Returns the tween itself so that settings can be chained. They belong before the first
    // update: a delay set later is refused, as the last test shows.
    hl::Tween& FloatTo(float end, float duration) { return To(value, end, duration); }

    float value = 0.0f;
};

// `frames` is (delay + duration) / dt, but at least 1: (0.3 + 0.7) / 0.1 is 10, and a tween
// without delay or duration still needs one update to complete.
struct FrameCase {
    float dt;
    float delay;
    float duration;
    int frames;  // the frame on which the tween completes
};

TEST_F(AnimTween, CompletesOnTheFrameWhereItsTimeIsReached) {
    const FrameCase cases[] = {
        {1.0f / 60.0f, 0.5f, 0.5f, 60},    {0.02f, 0.5f, 0.5f, 50},  // fifty 0.02f steps add up to just under 1
        {1.0f / 30.0f, 0.0f, 0.1f, 3},     {0.1f, 0.3f, 0.7f, 10},
        {1.0f / 144.0f, 0.25f, 0.25f, 72}, {1.0f / 60.0f, 0.0f, 0.0f, 1},
    };
    for (const FrameCase& c : cases) {
        hl::TweenManager::Instance().Reset();
        // Differs from the end value, so that 0.1 can only have come from the tween.
        value = 3.0f;
        int completions = 0;
        hl::TweenHandle handle = FloatTo(0.1f, c.duration).SetDelay(c.delay).OnComplete([&] { ++completions; });
        // Stops one frame short. For the zero-length case that is no frame at all, so the tween
        // must not complete while it is being set up.
        Run(c.frames - 1, c.dt);
        EXPECT_TRUE(handle.IsActive()) << "dt " << c.dt << " delay " << c.delay;
        EXPECT_EQ(completions, 0) << "dt " << c.dt << " delay " << c.delay;
        Run(1, c.dt);
        EXPECT_FALSE(handle.IsActive()) << "dt " << c.dt << " delay " << c.delay;
        EXPECT_EQ(completions, 1) << "dt " << c.dt << " delay " << c.delay;
        // Calculating 3 + (0.1f - 3) in floats misses 0.1f slightly, so this passes only if the
        // last step stores the end value itself.
        EXPECT_EQ(value, 0.1f) << "the end value is set exactly";
        Run(5, c.dt);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(AnimTween, ReadsItsStartValueWhenTheDelayHasPassed) {
    int reads = 0;
    hl::Tweens::To<float>(
        [&] {
            ++reads;
            return value;
        },
        [&](float v) { value = v; }, 10.0f, 1.0f)
        .SetDelay(0.5f)
        .SetEase(hl::Ease::Linear);
    Run(15);  // 0.25 s, inside the delay
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(value, 0.0f);
    value = 6.0f;  // moved by something else during the delay
    Run(45);       // 1.0 s: half way
    EXPECT_EQ(reads, 1);
    // From 6, half of the way to 10 is 8. A start read at the call would have been 0 and given 5.
    EXPECT_NEAR(value, 8.0f, 1e-4f);
    Run(30);
    EXPECT_EQ(value, 10.0f);
}

TEST_F(AnimTween, UsesTheDefaultCurveUnlessOneIsSet) {
    FloatTo(1.0f, 1.0f);
    Run(30);
    // 0.75 is 1 - (1 - 0.5)^2, the quadratic ease-out at half time. A linear tween would be at
    // 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-4f);
}

// A pass goes from 0 to 10 in 1 s, so `quarters` / 4 is the number of passes run. With -1 loops
// the tween goes on without end.
struct LoopCase {
    hl::LoopType type;
    int loops;
    hl::Ease ease;
    int quarters;  // time, in steps of 0.25 s
    float expected;
    bool active;
};

TEST_F(AnimTween, LoopsRestartGoBackAndForthOrAddUp) {
    using hl::Ease;
    using hl::LoopType;
    // Examples: 5 quarters of Restart are 0.25 into the second pass, so 2.5. 13 quarters of Yoyo
    // are 0.25 into the fourth, a way back, so 7.5. 10 quarters of Incremental are two passes and
    // a half, so 20 + 5 = 25. A finished Yoyo ends at 0 after an even number of passes and at 10
    // after an odd one.
    const LoopCase cases[] = {
        {LoopType::Restart, 2, Ease::Linear, 2, 5.0f, true},
        {LoopType::Restart, 2, Ease::Linear, 5, 2.5f, true},
        {LoopType::Restart, 2, Ease::Linear, 8, 10.0f, false},
        {LoopType::Yoyo, 2, Ease::Linear, 5, 7.5f, true},
        {LoopType::Yoyo, 2, Ease::Linear, 8, 0.0f, false},
        {LoopType::Yoyo, 2, Ease::OutQuad, 5, 9.375f, true},  // the way back is the way out, reversed
        {LoopType::Yoyo, 3, Ease::Linear, 12, 10.0f, false},
        {LoopType::Yoyo, -1, Ease::Linear, 13, 7.5f, true},
        {LoopType::Yoyo, -1, Ease::Linear, 400, 0.0f, true},
        {LoopType::Incremental, 3, Ease::Linear, 6, 15.0f, true},
        {LoopType::Incremental, 3, Ease::Linear, 10, 25.0f, true},
        {LoopType::Incremental, 3, Ease::Linear, 12, 30.0f, false},
        {LoopType::Incremental, -1, Ease::Linear, 41, 102.5f, true},
    };
    for (const LoopCase& c : cases) {
        hl::TweenManager::Instance().Reset();
        value = 0.0f;
        int completions = 0;
        hl::TweenHandle handle =
            FloatTo(10.0f, 1.0f).SetEase(c.ease).SetLoops(c.loops, c.type).OnComplete([&] { ++completions; });
        Run(c.quarters, 0.25f);
        const std::string where = "type " + std::to_string(static_cast<int>(c.type)) + " loops " +
                                  std::to_string(c.loops) + " at " +
                                  std::to_string(static_cast<float>(c.quarters) * 0.25f);
        EXPECT_NEAR(value, c.expected, 1e-4f) << where;
        EXPECT_EQ(handle.IsActive(), c.active) << where;
        // Completion comes once, after the last pass; the ends of the passes before it don't
        // count.
        EXPECT_EQ(completions, c.active ? 0 : 1) << where;
    }
}

TEST_F(AnimTween, RelativeEndIsAnOffsetFromTheStart) {
    value = 3.0f;
    FloatTo(4.0f, 1.0f).SetRelative().SetDelay(0.5f).SetLoops(2, hl::LoopType::Incremental);
    value = 5.0f;  // the start is read after the delay
    Run(10, 0.25f);
    // 2.5 s are the delay of 0.5 s and two passes of 1 s, each adding 4: 5 + 4 + 4 = 13. A start
    // read at the call would give 11.
    EXPECT_EQ(value, 13.0f);
}

TEST_F(AnimTween, VectorsMoveComponentWise) {
    glm::vec4 colour(1.0f, 0.0f, 0.5f, 1.0f);
    hl::Tweens::To<glm::vec4>([&] { return colour; }, [&](glm::vec4 c) { colour = c; },
                              glm::vec4(0.0f, 1.0f, 0.5f, 0.0f), 1.0f)
        .SetEase(hl::Ease::Linear);
    glm::vec2 anchor(0.0f, 1.0f);
    hl::Tweens::To<glm::vec2>([&] { return anchor; }, [&](glm::vec2 a) { anchor = a; }, glm::vec2(1.0f, 2.0f), 1.0f)
        .SetEase(hl::Ease::Linear);
    Run(2, 0.25f);
    EXPECT_NEAR(colour.r, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.g, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.b, 0.5f, 1e-5f);
    EXPECT_NEAR(colour.a, 0.5f, 1e-5f);
    EXPECT_NEAR(anchor.x, 0.5f, 1e-5f);
    EXPECT_NEAR(anchor.y, 1.5f, 1e-5f);
    Run(2, 0.25f);
    // Half way, the four colour components all read 0.5, so only the end values would reveal that
    // two of them were swapped.
    EXPECT_EQ(colour, glm::vec4(0.0f, 1.0f, 0.5f, 0.0f));
    EXPECT_EQ(anchor, glm::vec2(1.0f, 2.0f));
}

TEST_F(AnimTween, KillStopsWithoutCompletionUnlessAsked) {
    int completions = 0;
    hl::TweenHandle plain = FloatTo(10.0f, 1.0f).SetEase(hl::Ease::Linear).OnComplete([&] { ++completions; });
    Run(2, 0.25f);
    plain.Kill();
    EXPECT_FALSE(plain.IsActive());
    // Far beyond the tween's 1 s, so a tween that was still alive would have reached 10.
    Run(10, 0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
    plain.Kill(true);  // too late: nothing happens
    EXPECT_EQ(completions, 0);

    // Killed with completion inside its delay: it still reads its start, jumps to
    // its end and completes once.
    value = 1.0f;
    hl::TweenHandle completed = FloatTo(2.0f, 1.0f).SetDelay(1.0f).OnComplete([&] { ++completions; });
    Run(1, 0.25f);
    completed.Kill(true);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(completions, 1);
    Run(10, 0.25f);
    EXPECT_EQ(completions, 1);

    // Without end, complete means the end of the pass under way.
    value = 0.0f;
    hl::TweenHandle endless = FloatTo(10.0f, 1.0f).SetLoops(-1, hl::LoopType::Yoyo).OnComplete([&] { ++completions; });
    Run(5, 0.25f);  // in the second pass, on the way back
    endless.Kill(true);
    EXPECT_EQ(value, 0.0f);
    // One completion from the delayed tween and one from this one; the tween killed first added
    // none.
    EXPECT_EQ(completions, 2);
}

TEST_F(AnimTween, ExpiredTargetStopsWithoutCompletion) {
    hl::LifeFlag owner;
    int completions = 0;
    int updates = 0;
    hl::TweenHandle handle = FloatTo(10.0f, 1.0f)
                                 .SetEase(hl::Ease::Linear)
                                 .SetTarget(owner.Watch())
                                 .OnUpdate([&] { ++updates; })
                                 .OnComplete([&] { ++completions; });
    Run(2, 0.25f);
    owner.Kill();
    // The next update notices the expired target. It may neither move the value nor call OnUpdate,
    // so the value stays at 5 and the updates at 2.
    Run(1, 0.25f);
    EXPECT_FALSE(handle.IsActive());
    Run(4, 0.25f);
    EXPECT_NEAR(value, 5.0f, 1e-5f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    // Asking for completion after the target has expired must not bring the callback back.
    handle.Kill(true);
    EXPECT_EQ(completions, 0);

    // Expired just before the frame that would have completed it.
    hl::LifeFlag second;
    FloatTo(0.0f, 0.5f).SetTarget(second.Watch()).OnComplete([&] { ++completions; });
    Run(1, 0.25f);
    second.Kill();
    Run(1, 0.25f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);

    // Expired by its own last update: the value lands, the completion does not come.
    hl::LifeFlag third;
    // The flag goes down inside OnUpdate, after the value is written and before completion, so the
    // target has to be looked at again between the two.
    FloatTo(4.0f, 0.5f).SetTarget(third.Watch()).OnUpdate([&] { third.Kill(); }).OnComplete([&] { ++completions; });
    Run(1, 0.5f);
    EXPECT_EQ(value, 4.0f);
    EXPECT_EQ(completions, 0);
}

TEST_F(AnimTween, ZeroGameTimeFreezesEverything) {
    int reads = 0;
    int updates = 0;
    int completions = 0;
    // Stays in its delay of 30 frames while time stands still, so a read during the pause would
    // mean that updates without time still count towards the delay.
    hl::Tweens::To<float>(
        [&] {
            ++reads;
            return value;
        },
        [&](float v) { value = v; }, 10.0f, 0.5f)
        .SetDelay(0.5f)
        .OnUpdate([&] { ++updates; })
        .OnComplete([&] { ++completions; });
    hl::TweenHandle moving = FloatTo(10.0f, 1.0f);  // same value, no delay: shows a frozen move
    Run(15);
    const float frozen = value;
    const int updatesBefore = updates;
    Run(600, 0.0f);  // paused for ten seconds
    EXPECT_EQ(value, frozen);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(updates, updatesBefore);
    EXPECT_TRUE(moving.IsActive());
    // Both tweens write the same value, so this one is taken out before time goes on.
    moving.Kill();
    // 15 + 44 = 59 frames, one short of the 0.5 s delay plus 0.5 s duration. The 600 frames
    // without time must not count.
    Run(44);
    EXPECT_EQ(completions, 0);
    Run(1);  // 60 frames of game time in all
    EXPECT_EQ(completions, 1);
}

TEST_F(AnimTween, RefusesBadSettings) {
    EXPECT_THROW(FloatTo(1.0f, -1.0f), std::invalid_argument);
    // The reference is used again after an update, which works because a tween of 1 s is still
    // alive one frame later.
    hl::Tween& tween = FloatTo(1.0f, 1.0f);
    EXPECT_THROW(tween.SetDelay(-0.1f), std::invalid_argument);
    EXPECT_THROW(tween.SetLoops(0), std::invalid_argument);
    // -1 stands for endless; other counts below 1 are refused.
    EXPECT_THROW(tween.SetLoops(-2), std::invalid_argument);
    hl::TweenHandle handle = tween;
    Run(1);
    // A delay of 1 is a valid value, so it is the running tween that refuses it, and the refusal
    // leaves the tween active.
    EXPECT_THROW(tween.SetDelay(1.0f), std::logic_error);
    EXPECT_TRUE(handle.IsActive());
}

}  // namespace
}  // namespace animtest
