/*
 * Checks the easing curves against known points, then their shared rules: they start at 0, end at
 * 1 and treat input outside that range as the nearest end. The curve tests call a plain function
 * and need no fixture. The default ease is a setting shared by the tweens, so its case runs on a
 * fresh set of services and steps the manager by hand.
 */
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "services_fresh.h"

namespace {

// One point on one curve: at input t the eased value should be expected. That value may lie
// outside 0 to 1, as OutBack at 0.5 does with 1.0877.
struct EaseCase {
    hl::Ease ease;
    float t;
    float expected;
};

// Reference values worked out by hand from the textbook forms of the curves.
const EaseCase kEaseCases[] = {
    {hl::Ease::Linear, 0.3f, 0.3f},
    {hl::Ease::InSine, 0.5f, 0.29289322f},
    {hl::Ease::OutSine, 0.5f, 0.70710678f},
    {hl::Ease::InOutSine, 0.25f, 0.14644661f},
    {hl::Ease::InQuad, 0.5f, 0.25f},
    {hl::Ease::OutQuad, 0.5f, 0.75f},
    {hl::Ease::OutQuad, 0.25f, 0.4375f},
    {hl::Ease::InOutQuad, 0.25f, 0.125f},
    {hl::Ease::InOutQuad, 0.75f, 0.875f},
    {hl::Ease::InCubic, 0.5f, 0.125f},
    {hl::Ease::OutCubic, 0.5f, 0.875f},
    {hl::Ease::InOutCubic, 0.25f, 0.0625f},
    {hl::Ease::InQuart, 0.5f, 0.0625f},
    {hl::Ease::OutQuart, 0.5f, 0.9375f},
    {hl::Ease::InOutQuart, 0.75f, 0.96875f},
    {hl::Ease::InQuint, 0.5f, 0.03125f},
    {hl::Ease::OutQuint, 0.5f, 0.96875f},
    {hl::Ease::OutQuint, 0.2f, 0.67232f},
    {hl::Ease::InOutQuint, 0.25f, 0.015625f},
    {hl::Ease::InExpo, 0.5f, 0.03125f},
    {hl::Ease::OutExpo, 0.5f, 0.96875f},
    {hl::Ease::InOutExpo, 0.25f, 0.015625f},
    {hl::Ease::InCirc, 0.5f, 0.13397460f},
    {hl::Ease::OutCirc, 0.5f, 0.86602540f},
    {hl::Ease::InOutCirc, 0.25f, 0.06698730f},
    {hl::Ease::InBack, 0.5f, -0.08769750f},
    {hl::Ease::OutBack, 0.5f, 1.08769750f},
    {hl::Ease::InOutBack, 0.25f, -0.09968184f},
    {hl::Ease::OutElastic, 0.5f, 1.015625f},
    {hl::Ease::OutElastic, 0.1f, 1.25f},
    {hl::Ease::InElastic, 0.5f, -0.015625f},
    {hl::Ease::InOutElastic, 0.75f, 0.98803056f},
    {hl::Ease::OutBounce, 0.5f, 0.765625f},
    {hl::Ease::OutBounce, 0.2f, 0.3025f},
    {hl::Ease::InBounce, 0.5f, 0.234375f},
    {hl::Ease::InOutBounce, 0.25f, 0.1171875f},
};

TEST(AnimEase, CurvesMatchReferenceValues) {
    for (const EaseCase& c : kEaseCases) {
        // For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The curve is printed as its
        // enum number because the enum has no text form here.
        EXPECT_NEAR(hl::EaseValue(c.ease, c.t), c.expected, 2e-5f)
            << "curve " << static_cast<int>(c.ease) << " at t = " << c.t;
    }
}

TEST(AnimEase, EveryCurveRunsFromZeroToOneAndClampsItsInput) {
    // Walks the enum by number from 0 to InOutBounce. A curve added after InOutBounce would not be
    // reached, so the bound has to move with the last entry.
    for (int i = 0; i <= static_cast<int>(hl::Ease::InOutBounce); ++i) {
        const hl::Ease ease = static_cast<hl::Ease>(i);
        EXPECT_NEAR(hl::EaseValue(ease, 0.0f), 0.0f, 1e-6f) << "curve " << i;
        EXPECT_NEAR(hl::EaseValue(ease, 1.0f), 1.0f, 1e-6f) << "curve " << i;
        // Exact equality holds because clamping turns both calls into the same input.
        EXPECT_EQ(hl::EaseValue(ease, -0.5f), hl::EaseValue(ease, 0.0f)) << "curve " << i;
        EXPECT_EQ(hl::EaseValue(ease, 1.5f), hl::EaseValue(ease, 1.0f)) << "curve " << i;
    }
}

class AnimDefaultEase : public test::FreshServices {};

TEST_F(AnimDefaultEase, IsQuadraticOutAndOneSettingForTheWholeGame) {
    float a = 0.0f;
    float b = 0.0f;
    hl::Tweens::To<float>([&] { return a; }, [&](float v) { a = v; }, 1.0f, 1.0f);
    // No frame has run yet, but the first tween already has its ease: the default is taken when a
    // tween is made, not when it starts.
    hl::SetDefaultEase(hl::Ease::Linear);
    hl::Tweens::To<float>([&] { return b; }, [&](float v) { b = v; }, 1.0f, 1.0f);
    // Five steps of 0.1 s bring both one-second tweens to half time, where OutQuad gives 1 - 0.5 *
    // 0.5 = 0.75 and Linear gives 0.5.
    for (int i = 0; i < 5; ++i) {
        hl::TweenManager::Instance().Update(0.1f);
    }
    EXPECT_NEAR(a, 0.75f, 1e-5f);  // made before the change: OutQuad
    EXPECT_NEAR(b, 0.5f, 1e-5f);   // made after: Linear

    // Reset drops the tweens and also puts the default ease back.
    hl::TweenManager::Instance().Reset();
    EXPECT_EQ(hl::DefaultEase(), hl::Ease::OutQuad);
}

}  // namespace
