/*
 * Checks the conversion between Euler angles and quaternions, and the tweens that turn a rotation
 * by the shortest way, through its angles, or relative to its start. Rotations are mostly compared
 * by the angle between them, because different angles and different quaternions can stand for the
 * same rotation. The tween cases read and write one rotation held by the fixture and step the
 * manager by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/Tweens.h"
#include "engine/core/MathUtil.h"
#include "services_fresh.h"

namespace {

// The angle in degrees between two rotations.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped. Rounding can push it just above 1, where acos would give NaN, hence the cap.
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    // The dot product of unit quaternions is the cosine of half the angle. At 90 degrees apart it
    // is about 0.7071, whose acos is 45 degrees, doubled to 90.
    return glm::degrees(2.0f * std::acos(d));
}

TEST(AnimEuler, AnglesSurviveTheRoundTrip) {
    // The rows with x at 90 and -90 are the hard ones: there y and z turn about the same axis, so
    // many angle triples give one rotation.
    const glm::vec3 cases[] = {
        {0.0f, 0.0f, 0.0f},    {0.0f, 90.0f, 0.0f},  {-70.0f, 0.0f, 0.0f},  {30.0f, 200.0f, 10.0f},
        {10.0f, 20.0f, 30.0f}, {0.0f, 270.0f, 0.0f}, {45.0f, 45.0f, 45.0f}, {-85.0f, 180.0f, 5.0f},
        {90.0f, 30.0f, 0.0f},  {-90.0f, 0.0f, 0.0f},
    };
    for (const glm::vec3& euler : cases) {
        const glm::quat q = hl::EulerToQuat(euler);
        const glm::vec3 back = hl::QuatToEuler(q);
        // Compares the rotations, not the triples: back may differ from euler and still be right,
        // as -70 returns as 290.
        EXPECT_LT(AngleBetween(hl::EulerToQuat(back), q), 0.05f) << euler.x << " " << euler.y << " " << euler.z;
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(back[axis], 0.0f);
            EXPECT_LT(back[axis], 360.0f);
        }
    }
    const glm::vec3 back = hl::QuatToEuler(hl::EulerToQuat({-70.0f, 10.0f, 20.0f}));
    EXPECT_NEAR(back.x, 290.0f, 1e-3f);
    EXPECT_NEAR(back.y, 10.0f, 1e-3f);
    EXPECT_NEAR(back.z, 20.0f, 1e-3f);
}

TEST(AnimEuler, TurnsAboutZThenXThenY) {
    const glm::vec3 forward(0.0f, 0.0f, 1.0f);
    const glm::quat q = hl::EulerToQuat({90.0f, 90.0f, 0.0f});
    // x turns +z down to -y; y then leaves -y alone.
    const glm::vec3 turned = q * forward;
    EXPECT_NEAR(turned.x, 0.0f, 1e-5f);
    EXPECT_NEAR(turned.y, -1.0f, 1e-5f);
    EXPECT_NEAR(turned.z, 0.0f, 1e-5f);
    // The order shows in the result. With y first, +x would go to -z, z would leave it there, and
    // up.y would be 0.
    const glm::vec3 up = hl::EulerToQuat({0.0f, 90.0f, 90.0f}) * glm::vec3(1.0f, 0.0f, 0.0f);
    // z turns +x to +y first; y then leaves +y alone.
    EXPECT_NEAR(up.y, 1.0f, 1e-5f);
}

class AnimRotate : public test::FreshServices {
protected:
    hl::Tween& RotateTo(const glm::vec3& end, float duration, hl::RotateMode mode) {
        // Both lambdas reach the rotation through this, so the fixture has to outlive the tween.
        return hl::Tweens::Rotate([this] { return rotation; }, [this](glm::quat q) { rotation = q; }, end, duration,
                                  mode);
    }

    // The arguments are w, x, y, z, so this is no rotation at all.
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

TEST_F(AnimRotate, ShortestWayTurnsLessThanHalfATurn) {
    RotateTo({0.0f, 270.0f, 0.0f}, 1.0f, hl::RotateMode::Shortest).SetEase(hl::Ease::Linear);
    hl::TweenManager::Instance().Update(0.5f);
    // 270 is reached by turning -90: half way is 315, not 135.
    EXPECT_NEAR(hl::QuatToEuler(rotation).y, 315.0f, 1e-2f);
    hl::TweenManager::Instance().Update(0.5f);
    // Exact equality: the last step lands on the end rotation itself, not on a value interpolated
    // close to it.
    EXPECT_EQ(rotation, hl::EulerToQuat({0.0f, 270.0f, 0.0f}));
}

TEST_F(AnimRotate, ElasticShortestRotationOvershootsItsEnd) {
    rotation = hl::EulerToQuat({-85.0f, 0.0f, 0.0f});
    RotateTo({-70.0f, 0.0f, 0.0f}, 0.125f, hl::RotateMode::Shortest).SetEase(hl::Ease::OutElastic);
    const glm::quat start = rotation;
    // The whole turn is 15 degrees, from -85 to -70. A farthest angle above 15.5 shows that the
    // curve's values beyond 1 are carried past the end and not clamped.
    float farthest = 0.0f;
    // Eight frames are about 0.133 s, just past the duration of 0.125 s, so the tween has also
    // come to rest.
    for (int frame = 0; frame < 8; ++frame) {
        hl::TweenManager::Instance().Update(1.0f / 60.0f);
        farthest = std::max(farthest, AngleBetween(rotation, start));
    }
    EXPECT_GT(farthest, 15.5f);
    EXPECT_LT(AngleBetween(rotation, hl::EulerToQuat({-70.0f, 0.0f, 0.0f})), 1e-3f);
}

TEST_F(AnimRotate, Beyond360TurnsThroughTheAnglesAndKeepsTurning) {
    // A sun-burst: -360 about z in 8 s, a full turn each time, on from the last.
    RotateTo({0.0f, 0.0f, -360.0f}, 8.0f, hl::RotateMode::Beyond360)
        .SetRelative()
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Incremental);
    // Each 2 s step is a quarter of -360, so z falls by 90: 270, 180, 90, 0. The fifth step is in
    // the second loop and carries on from there to 270.
    const float expectedZ[] = {270.0f, 180.0f, 90.0f, 0.0f, 270.0f, 180.0f};
    for (const float z : expectedZ) {
        hl::TweenManager::Instance().Update(2.0f);
        EXPECT_LT(AngleBetween(rotation, hl::EulerToQuat({0.0f, 0.0f, z})), 0.05f) << z;
    }
}

TEST_F(AnimRotate, RelativeShortestTurnsOnTopOfTheStart) {
    rotation = hl::EulerToQuat({0.0f, 90.0f, 0.0f});
    // Relative, so the end is 90 + 180 = 270. A half turn is equally short both ways, and only the
    // end, reached after nine frames, is compared.
    RotateTo({0.0f, 180.0f, 0.0f}, 0.15f, hl::RotateMode::Shortest).SetRelative();
    for (int frame = 0; frame < 9; ++frame) {
        hl::TweenManager::Instance().Update(1.0f / 60.0f);
    }
    EXPECT_LT(AngleBetween(rotation, hl::EulerToQuat({0.0f, 270.0f, 0.0f})), 1e-3f);
}

}  // namespace
