/*
 * Checks the geometry of turned boxes without a scene: building one from an object's matrix,
 * overlap of two, axis-aligned bounds and where a ray enters. Overlaps and rays run through tables
 * of named cases, and the name is printed with a failure. Box builds the unscaled boxes for the
 * tables, while the tests of scale call MakeOrientedBox directly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/MathUtil.h"
#include "engine/physics/OrientedBox.h"

namespace {

// A box of `size` centred at `position`, turned by Euler angles in degrees.
hl::OrientedBox Box(const glm::vec3& position, const glm::vec3& size, const glm::vec3& degrees = glm::vec3(0.0f)) {
    const glm::quat rotation = hl::EulerToQuat(degrees);
    // The turn applies first and the move after it, so the box turns about its own centre and not
    // about the origin.
    const glm::mat4 matrix = glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation);
    return hl::MakeOrientedBox(matrix, rotation, glm::vec3(0.0f), size);
}

struct OverlapCase {
    const char* name;
    hl::OrientedBox a;
    hl::OrientedBox b;
    bool overlaps;
};

TEST(PhysicsBoxes, SeparatingAxisTest) {
    const glm::vec3 unit(1.0f);
    // Touching counts as apart. A unit box turned 45 degrees reaches 0.707 from its centre, so at
    // 1.1 its corner is at 0.393, inside the other's 0.5. The crossed ridges meet at a height of 2
    // * 0.707 = 1.414: 1.464 leaves a gap and 1.364 does not. A flat box has no thickness to add,
    // so 0.6 clears the half size of 0.5.
    const OverlapCase cases[] = {
        {"apart", Box({0, 0, 0}, unit), Box({1.5f, 0, 0}, unit), false},
        {"overlapping", Box({0, 0, 0}, unit), Box({0.9f, 0.2f, -0.3f}, unit), true},
        {"touching faces", Box({0, 0, 0}, unit), Box({1.0f, 0, 0}, unit), false},
        {"touching edges", Box({0, 0, 0}, unit), Box({1.0f, 1.0f, 0}, unit), false},
        {"one inside the other", Box({0, 0, 0}, glm::vec3(4.0f)), Box({0.5f, 0, 0}, unit), true},
        // The bounds of the turned box reach the other one; the box itself does not.
        {"turned 45 degrees, bounds only", Box({0, 0, 0}, unit), Box({1.2f, 0, 1.2f}, unit, {0, 45, 0}), false},
        {"turned 45 degrees, corner in", Box({0, 0, 0}, unit), Box({1.1f, 0, 0}, unit, {0, 45, 0}), true},
        // A long box turned a quarter about y: its length now runs along z.
        {"long box turned, along z", Box({0, 0, 0}, unit), Box({0, 0, 1.8f}, {3, 1, 1}, {0, 90, 0}), true},
        {"long box turned, along x", Box({0, 0, 0}, unit), Box({1.8f, 0, 0}, {3, 1, 1}, {0, 90, 0}), false},
        // Two ridges crossing at right angles: only the axis across both edges parts them.
        {"crossed ridges apart", Box({0, 0, 0}, unit, {0, 0, 45}), Box({0, 1.464f, 0}, unit, {45, 0, 0}), false},
        {"crossed ridges meeting", Box({0, 0, 0}, unit, {0, 0, 45}), Box({0, 1.364f, 0}, unit, {45, 0, 0}), true},
        {"flat box through a box", Box({0, 0, 0}, unit), Box({0.2f, 0.1f, 0}, {2, 0, 2}), true},
        {"flat box above a box", Box({0, 0, 0}, unit), Box({0, 0.6f, 0}, {2, 0, 2}), false},
    };
    for (const OverlapCase& c : cases) {
        EXPECT_EQ(hl::Overlaps(c.a, c.b), c.overlaps) << c.name;
        // The answer must not depend on which box comes first.
        EXPECT_EQ(hl::Overlaps(c.b, c.a), c.overlaps) << c.name << " (swapped)";
    }
}

TEST(PhysicsBoxes, TheObjectMatrixCarriesCentreSizeAndTurn) {
    // Parent turned a quarter about y and scaled by 2; the box sits 1 along local x.
    const glm::quat rotation = hl::EulerToQuat({0, 90, 0});
    // Scale applies first, then the turn, then the move, so the box's local offset is both scaled
    // and turned.
    const glm::mat4 matrix = glm::translate(glm::mat4(1.0f), glm::vec3(5, 0, 0)) * glm::mat4_cast(rotation) *
                             glm::scale(glm::mat4(1.0f), glm::vec3(2.0f));
    const hl::OrientedBox box = hl::MakeOrientedBox(matrix, rotation, {1, 0, 0}, {3, 1, 1});
    // Local +x is world -z for a quarter turn about y in a left-handed frame.
    EXPECT_NEAR(box.center.x, 5.0f, 1e-5f);
    // The offset of 1 is scaled to 2 and turned onto -z; the half size is 3 * 2 / 2 = 3.
    EXPECT_NEAR(box.center.z, -2.0f, 1e-5f);
    EXPECT_NEAR(box.halfSize.x, 3.0f, 1e-5f);
    EXPECT_NEAR(box.halfSize.y, 1.0f, 1e-5f);
    glm::vec3 min, max;
    hl::BoundsOf(box, min, max);
    // The long side now runs along z, from -2 - 3 to -2 + 3, while x spans a short side of 1 * 2.
    EXPECT_NEAR(min.z, -5.0f, 1e-5f);
    EXPECT_NEAR(max.z, 1.0f, 1e-5f);
    EXPECT_NEAR(max.x - min.x, 2.0f, 1e-5f);
}

TEST(PhysicsBoxes, AnAxisScaledToNothingKeepsItsDirection) {
    const glm::quat rotation = hl::EulerToQuat({0, 90, 0});
    // The zero scale leaves the matrix's first column at zero, which has no direction to
    // normalise; the rotation passed beside it still has one.
    const glm::mat4 matrix = glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), glm::vec3(0, 1, 1));
    const hl::OrientedBox box = hl::MakeOrientedBox(matrix, rotation, {0, 0, 0}, {1, 1, 1});
    for (const glm::vec3& axis : box.axes) {
        EXPECT_NEAR(glm::length(axis), 1.0f, 1e-5f);
    }
    EXPECT_EQ(box.halfSize.x, 0.0f);
    // The box is flat in the plane z = 0, and the other spans z from -0.1 to 0.9, so the plane
    // cuts through it.
    EXPECT_TRUE(hl::Overlaps(box, Box({0, 0, 0.4f}, glm::vec3(1.0f))));
}

struct RayCase {
    const char* name;
    hl::OrientedBox box;
    hl::Ray ray;
    bool hits;
    // Compared only for a hit; the value in a miss is never read.
    float distance;
};

TEST(PhysicsBoxes, RayEntersTheNearFace) {
    const glm::vec3 unit(1.0f);
    // The direction has length 1, so distances are in world units: from z = -10 to the near face
    // at -0.5 is 9.5.
    const hl::Ray forward{{0, 0, -10}, {0, 0, 1}};
    // A ray that starts inside a box counts as a miss. The slanted one covers 9.5 in z, where x is
    // 1.9 and within 1.5 to 2.5; its length is that times the length of (0.2, 0, 1), the root of
    // 1.04.
    const RayCase cases[] = {
        {"straight on", Box({0, 0, 0}, unit), forward, true, 9.5f},
        {"beside", Box({0.6f, 0, 0}, unit), forward, false, 0.0f},
        {"behind the origin", Box({0, 0, -12}, unit), forward, false, 0.0f},
        {"origin inside", Box({0, 0, -10}, unit), forward, false, 0.0f},
        {"on a turned edge", Box({0, 0, 0}, unit, {0, 45, 0}), forward, true, 10.0f - std::sqrt(0.5f)},
        {"slanted",
         Box({2, 0, 0}, unit),
         {{0, 0, -10}, glm::normalize(glm::vec3(0.2f, 0, 1))},
         true,
         9.5f * std::sqrt(1.04f)},
        {"flat box", Box({0, 0, 3}, {1, 1, 0}), forward, true, 13.0f},
    };
    for (const RayCase& c : cases) {
        float distance = -1.0f;
        EXPECT_EQ(hl::RayEntry(c.box, c.ray, distance), c.hits) << c.name;
        if (c.hits) {
            EXPECT_NEAR(distance, c.distance, 1e-4f) << c.name;
        }
    }
}

}  // namespace
