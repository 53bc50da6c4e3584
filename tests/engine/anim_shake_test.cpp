/*
 * Runs shake tweens frame by frame and judges them by how far the shaken value strays from where
 * it began. The fixture owns the shaken value, the tween reaches it through getter and setter
 * lambdas, and the singleton TweenManager moves it when a test calls Update. ShakeFrames turns one
 * complete shake into a list of offsets, which the tests then check for bounds, direction, fading
 * and repeatability, so the exact path stays free. The manager is shared, so a shake has to run
 * out before the next one starts on the same value.
 */
#include "anim_fixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Tweens.h"
#include "engine/core/MathUtil.h"

namespace animtest {
namespace {

class AnimShake : public TweenTest {
protected:
    // Shakes `value` to the end and returns the offset of every frame.
    std::vector<glm::vec3> ShakeFrames(float duration, const glm::vec3& strength, int vibrato, float randomness,
                                       bool fadeOut) {
        const glm::vec3 start = value;
        hl::Tweens::Shake([this] { return value; }, [this](glm::vec3 v) { value = v; }, duration, strength, vibrato,
                          randomness, fadeOut)
            .SetEase(hl::Ease::Linear);
        std::vector<glm::vec3> offsets;
        // Rounded, not truncated: the division can land just under a whole number, and dropping
        // that last frame would leave the shake unfinished.
        const int frames = static_cast<int>(std::lround(duration / kFrame));
        for (int i = 0; i < frames; ++i) {
            hl::TweenManager::Instance().Update(kFrame);
            // Taken after the update, so the first entry is one frame into the shake and the last
            // is the finished state.
            offsets.push_back(value - start);
        }
        return offsets;
    }

    glm::vec3 value{3.0f, -2.0f, 7.0f};
};

// The strength is a limit per axis; an axis with strength 0 has to stay put.
struct ShakeCase {
    glm::vec3 strength;
    int vibrato;
    float randomness;
    bool fadeOut;
};

TEST_F(AnimShake, StaysWithinItsStrengthAndEndsAtTheStart) {
    const ShakeCase cases[] = {
        {glm::vec3(5.0f), 5, 0.0f, true},  // the deck's refused purchase
        {glm::vec3(5.0f), 10, 90.0f, true},
        {glm::vec3(1.0f, 0.0f, 0.0f), 20, 45.0f, false},
        {glm::vec3(0.0f, 0.0f, 10.0f), 8, 180.0f, true},
        {glm::vec3(2.0f, 0.5f, 1.0f), 30, 90.0f, false},
    };
    for (const ShakeCase& c : cases) {
        // Set afresh so that a case that fails to return to its start can't shift the next one.
        value = glm::vec3(3.0f, -2.0f, 7.0f);
        const std::vector<glm::vec3> offsets = ShakeFrames(0.5f, c.strength, c.vibrato, c.randomness, c.fadeOut);
        glm::vec3 largest(0.0f);
        for (const glm::vec3& offset : offsets) {
            for (int axis = 0; axis < 3; ++axis) {
                // The slack covers the rounding from adding an offset to the start and subtracting
                // it again.
                EXPECT_LE(std::abs(offset[axis]), c.strength[axis] + 1e-4f) << "vibrato " << c.vibrato;
                largest[axis] = std::max(largest[axis], std::abs(offset[axis]));
            }
        }
        const float biggest = std::max({c.strength.x, c.strength.y, c.strength.z});
        // The upper bound alone would also pass if nothing moved. For strength (2, 0.5, 1) some
        // axis has to stray by more than 1.
        EXPECT_GT(std::max({largest.x, largest.y, largest.z}), 0.5f * biggest) << "it shakes at all";
        EXPECT_EQ(value, glm::vec3(3.0f, -2.0f, 7.0f)) << "vibrato " << c.vibrato;
        EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
    }
}

TEST_F(AnimShake, WithoutRandomnessItShakesToAndFroOnOneLine) {
    const std::vector<glm::vec3> offsets = ShakeFrames(1.0f, glm::vec3(5.0f), 6, 0.0f, false);
    glm::vec3 first(0.0f);
    for (const glm::vec3& offset : offsets) {
        if (glm::length(offset) > 0.5f) {
            first = glm::normalize(offset);
            break;
        }
    }
    // `first` is either a unit vector or still zero. Stop on zero, because the cross products
    // below would then be zero too and pass without proving anything.
    ASSERT_GT(glm::length(first), 0.5f);
    bool reversed = false;
    for (const glm::vec3& offset : offsets) {
        // With `first` of length 1, the cross product's length is the distance from the line
        // through the start.
        EXPECT_LT(glm::length(glm::cross(offset, first)), 1e-3f);
        // The dot product is the signed distance along the line, so below -0.5 the value has swung
        // clearly past the start to the other side.
        reversed = reversed || glm::dot(offset, first) < -0.5f;
    }
    EXPECT_TRUE(reversed);
}

TEST_F(AnimShake, FadeOutShrinksTheShakes) {
    const std::vector<glm::vec3> offsets = ShakeFrames(1.0f, glm::vec3(4.0f), 12, 90.0f, true);
    float early = 0.0f;
    float late = 0.0f;
    for (size_t i = 0; i < offsets.size(); ++i) {
        const float length = glm::length(offsets[i]);
        // Compares the peaks of the first and last quarter, since single frames may pass close to
        // the start at any time. Of 60 offsets these are 0 to 14 and 45 to 59.
        if (i < offsets.size() / 4) {
            early = std::max(early, length);
        } else if (i >= offsets.size() * 3 / 4) {
            late = std::max(late, length);
        }
    }
    EXPECT_LT(late, 0.5f * early);
}

TEST_F(AnimShake, SameSeedSameShake) {
    hl::TweenManager::Instance().SetSeed(42);
    const std::vector<glm::vec3> first = ShakeFrames(0.5f, glm::vec3(5.0f), 10, 90.0f, true);
    hl::TweenManager::Instance().SetSeed(42);
    const std::vector<glm::vec3> again = ShakeFrames(0.5f, glm::vec3(5.0f), 10, 90.0f, true);
    hl::TweenManager::Instance().SetSeed(7);
    const std::vector<glm::vec3> other = ShakeFrames(0.5f, glm::vec3(5.0f), 10, 90.0f, true);
    // Exact equality also needs both runs to begin at the same value, which holds because a shake
    // puts its start back.
    EXPECT_EQ(first, again);
    EXPECT_NE(first, other);
}

TEST_F(AnimShake, RotationShakesAroundItsStartAndReturnsToIt) {
    glm::quat rotation = hl::EulerToQuat({0.0f, 90.0f, 0.0f});
    const glm::quat start = rotation;
    int completions = 0;
    hl::Tweens::ShakeRotation([&] { return rotation; }, [&](glm::quat q) { rotation = q; }, 0.5f, 5.0f, 5, 0.0f, true)
        .OnComplete([&] { ++completions; });
    float farthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        hl::TweenManager::Instance().Update(kFrame);
        // A quaternion and its negative are the same rotation, hence the absolute value. Rounding
        // can push the dot product above 1, where acos gives NaN, hence the cap.
        const float d = std::min(1.0f, std::abs(glm::dot(rotation, start)));
        farthest = std::max(farthest, glm::degrees(2.0f * std::acos(d)));
    }
    EXPECT_GT(farthest, 1.0f);
    // Up to 5 degrees on three axes at once combine to about 5 * sqrt(3) = 8.66 degrees.
    EXPECT_LT(farthest, 5.0f * std::sqrt(3.0f) + 0.1f);
    EXPECT_EQ(rotation, start);
    EXPECT_EQ(completions, 1);
}

}  // namespace
}  // namespace animtest
