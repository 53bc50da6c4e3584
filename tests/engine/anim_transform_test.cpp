/*
 * Plays the transform animations on a real object hierarchy and checks where they end, in world or
 * local space. The fixture builds a child under a moved, turned and scaled parent, a test starts
 * an animation on the child, and the runtime's frames carry it forward. Durations are counted at
 * 60 frames a second, so 0.5 s is 30 frames. Tests that loop over cases call SetUp again for each
 * one, which replaces parent and child with a new pair.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/anim/TransformAnimations.h"
#include "engine/content/World.h"
#include "engine/core/MathUtil.h"
#include "engine/runtime/Runtime.h"
#include "services_fresh.h"

namespace {

constexpr float kTolerance = 1e-4f;

// The angle in degrees of the turn that leads from one rotation to the other. The dot product of
// unit quaternions is the cosine of half that angle, so both are normalized first and the result
// is doubled. The absolute value treats q and -q as the same rotation, and the cap at 1 keeps
// rounding from making acos return NaN.
float AngleBetween(const glm::quat& a, const glm::quat& b) {
    const float d = std::min(1.0f, std::abs(glm::dot(glm::normalize(a), glm::normalize(b))));
    return glm::degrees(2.0f * std::acos(d));
}

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const std::string& what) {
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(actual[axis], expected[axis], kTolerance) << what << " axis " << axis;
    }
}

// A child under a parent that is moved, turned a quarter about y and scaled,
// so that world and local values differ on every axis.
class AnimTransform : public test::FreshServices {
protected:
    // Runs once before the test body and again for each case of a table, so it has to leave parent
    // and child in the same state whenever it is called.
    void SetUp() override {
        parent = hl::CreateObject("Parent");
        parent->GetTransform().SetLocalPosition({10.0f, 0.0f, 0.0f});
        parent->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, 0.0f});
        parent->GetTransform().SetLocalScale(glm::vec3(2.0f));
        child = hl::CreateObject("Child", &parent->GetTransform());
        child->GetTransform().SetLocalPosition({1.0f, 1.0f, 1.0f});
    }

    hl::Transform& Child() { return child->GetTransform(); }

    // Declared before the two references: it exists before SetUp creates objects, and it is
    // destroyed after the references are.
    hl::Runtime runtime{hl::RuntimeSettings{}};
    hl::Ref<hl::GameObject> parent;
    hl::Ref<hl::GameObject> child;
};

// The child's position in both spaces before the animation starts. The single-axis cases use it to
// show that the other two axes end where they began.
struct Before {
    glm::vec3 position;
    glm::vec3 localPosition;
};

// One animation with its expected result. `start` returns the tween so that the loop can attach
// its own completion callback, and `check` runs after the last frame.
struct EndCase {
    const char* name;
    std::function<hl::Tween&(hl::Transform&)> start;
    std::function<void(const hl::Transform&, const Before&)> check;
};

TEST_F(AnimTransform, ReachTheirEndInWorldOrLocalSpace) {
    // Repeats the parent's angles from SetUp; change the two together.
    const glm::quat parentRotation = hl::EulerToQuat({0.0f, 90.0f, 0.0f});
    const EndCase cases[] = {
        {"Move",
         [](hl::Transform& t) -> hl::Tween& {
             return hl::Move(t, {0.0f, 5.0f, 0.0f}, 0.5f);
         },
         [](const hl::Transform& t, const Before&) {
             ExpectNear(t.GetPosition(), {0.0f, 5.0f, 0.0f}, "world");
         }},
        {"MoveX", [](hl::Transform& t) -> hl::Tween& { return hl::MoveX(t, 4.0f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             // The parent's quarter turn about y lays world x along the child's local z, so
             // writing to local x would move the wrong world axis and fail here.
             ExpectNear(t.GetPosition(), {4.0f, b.position.y, b.position.z}, "world");
         }},
        {"MoveY", [](hl::Transform& t) -> hl::Tween& { return hl::MoveY(t, 0.125f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             ExpectNear(t.GetPosition(), {b.position.x, 0.125f, b.position.z}, "world");
         }},
        {"MoveZ", [](hl::Transform& t) -> hl::Tween& { return hl::MoveZ(t, -3.0f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             ExpectNear(t.GetPosition(), {b.position.x, b.position.y, -3.0f}, "world");
         }},
        {"LocalMove",
         [](hl::Transform& t) -> hl::Tween& {
             return hl::LocalMove(t, {0.0f, 5.0f, 0.0f}, 0.5f);
         },
         [](const hl::Transform& t, const Before&) {
             ExpectNear(t.GetLocalPosition(), {0.0f, 5.0f, 0.0f}, "local");
             // The parent doubles the local (0, 5, 0) to (0, 10, 0), its turn about y leaves that
             // alone, and its position adds 10 on x.
             ExpectNear(t.GetPosition(), {10.0f, 10.0f, 0.0f}, "world");
         }},
        {"LocalMoveX", [](hl::Transform& t) -> hl::Tween& { return hl::LocalMoveX(t, 4.0f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             ExpectNear(t.GetLocalPosition(), {4.0f, b.localPosition.y, b.localPosition.z}, "local");
         }},
        {"LocalMoveY", [](hl::Transform& t) -> hl::Tween& { return hl::LocalMoveY(t, 201.0f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             ExpectNear(t.GetLocalPosition(), {b.localPosition.x, 201.0f, b.localPosition.z}, "local");
         }},
        {"LocalMoveZ", [](hl::Transform& t) -> hl::Tween& { return hl::LocalMoveZ(t, -3.0f, 0.5f); },
         [](const hl::Transform& t, const Before& b) {
             ExpectNear(t.GetLocalPosition(), {b.localPosition.x, b.localPosition.y, -3.0f}, "local");
         }},
        {"Scale",
         [](hl::Transform& t) -> hl::Tween& {
             return hl::Scale(t, {2.0f, 3.0f, 4.0f}, 0.5f);
         },
         [](const hl::Transform& t, const Before&) {
             // The parent's factor of 2 plays no part: the end value is compared with the local
             // scale.
             ExpectNear(t.GetLocalScale(), {2.0f, 3.0f, 4.0f}, "scale");
         }},
        {"Scale uniform", [](hl::Transform& t) -> hl::Tween& { return hl::Scale(t, 0.5f, 0.5f); },
         [](const hl::Transform& t, const Before&) { ExpectNear(t.GetLocalScale(), glm::vec3(0.5f), "scale"); }},
        {"Rotate",
         [](hl::Transform& t) -> hl::Tween& {
             return hl::Rotate(t, {0.0f, 0.0f, 0.0f}, 0.5f);
         },
         [parentRotation](const hl::Transform& t, const Before&) {
             EXPECT_LT(AngleBetween(t.GetRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f)), 0.01f);
             // World rotation is parent times local, so for the world rotation to be none the
             // local one has to undo the parent's.
             EXPECT_LT(AngleBetween(t.GetLocalRotation(), glm::inverse(parentRotation)), 0.01f);
         }},
        {"LocalRotate",
         [](hl::Transform& t) -> hl::Tween& {
             return hl::LocalRotate(t, {-70.0f, 0.0f, 0.0f}, 0.5f);
         },
         [parentRotation](const hl::Transform& t, const Before&) {
             const glm::quat local = hl::EulerToQuat({-70.0f, 0.0f, 0.0f});
             EXPECT_LT(AngleBetween(t.GetLocalRotation(), local), 0.01f);
             // The order matters: the local turn is applied first, then the parent's.
             EXPECT_LT(AngleBetween(t.GetRotation(), parentRotation * local), 0.01f);
         }},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Has to be read before the animation runs, or the untouched axes would be compared with
        // themselves.
        const Before before{Child().GetPosition(), Child().GetLocalPosition()};
        bool completed = false;
        c.start(Child()).OnComplete([&completed] { completed = true; });
        // 0.5 s is 30 frames: after 29 the animation must still be running, and the next one must
        // complete it.
        runtime.RunFrames(29);
        EXPECT_FALSE(completed);
        runtime.RunFrames(1);
        EXPECT_TRUE(completed);
        c.check(Child(), before);
    }
}

TEST_F(AnimTransform, StartWhenTheyStartAndUseTheDefaultEasing) {
    hl::Transform& t = Child();
    const float startX = t.GetPosition().x;
    // The delay of 0.25 s is 15 frames. The object is moved after 10 of them, 5 more finish the
    // delay, and another 15 are half of the 30-frame move.
    hl::MoveX(t, 4.0f, 0.5f).SetDelay(0.25f);
    runtime.RunFrames(10);
    t.SetPosition(t.GetPosition() + glm::vec3(1.0f, 0.0f, 0.0f));  // during the delay
    runtime.RunFrames(5 + 15);
    const float from = startX + 1.0f;
    // The start has to be the moved position, not the one at the time of the call. The curve is
    // asked for instead of written as a number, so the test holds for whichever default is set.
    const float expected = from + (4.0f - from) * hl::EaseValue(hl::DefaultEase(), 0.5f);
    EXPECT_NEAR(t.GetPosition().x, expected, kTolerance);
}

TEST_F(AnimTransform, LocalRotateTakesTheShortestWayUnlessToldToGoBeyond360) {
    struct Case {
        const char* name;
        glm::vec3 end;
        hl::RotateMode mode;
        float duration;
        float atQuarter;  // the angle about `axis` a quarter of the way, in [0, 360)
        int axis;
    };
    // Worked through at a quarter of the time: 0 to 270 the short way is -90, so -22.5, which is
    // 337.5. A full turn of -360 has reached -90, which is 270. The short way to -360 is no turn
    // at all, so 0.
    const Case cases[] = {
        {"shortest to 270 turns back by 90", {0.0f, 270.0f, 0.0f}, hl::RotateMode::Shortest, 1.0f, 337.5f, 1},
        {"-360 beyond 360 is a full turn", {0.0f, 0.0f, -360.0f}, hl::RotateMode::Beyond360, 8.0f, 270.0f, 2},
        {"-360 the shortest way stays put", {0.0f, 0.0f, -360.0f}, hl::RotateMode::Shortest, 8.0f, 0.0f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Linear, so that a quarter of the time is also a quarter of the angle.
        hl::LocalRotate(Child(), c.end, c.duration, c.mode).SetEase(hl::Ease::Linear);
        const int frames = static_cast<int>(std::lround(c.duration * 60.0f));
        runtime.RunFrames(frames / 4);
        // Reading a single Euler angle is enough because each case turns about one axis only.
        const float angle = hl::QuatToEuler(Child().GetLocalRotation())[c.axis];
        // Compares on a circle. An angle of -22.5 is 360 away from 337.5 and counts as 0 off;
        // 359.98 against 0 counts as 0.02.
        const float off = std::fmod(std::abs(angle - c.atQuarter), 360.0f);
        EXPECT_LT(std::min(off, 360.0f - off), 0.05f) << angle;
        runtime.RunFrames(frames - frames / 4);
        // A turn of -360 may end on the negated quaternion of no turn, which AngleBetween counts
        // as equal.
        EXPECT_LT(AngleBetween(Child().GetLocalRotation(), hl::EulerToQuat(c.end)), 0.01f);
    }
}

TEST_F(AnimTransform, ShakeRotationTurnsTheLocalRotationAndPutsItBack) {
    // Starts from a tilt, so that a shake around no rotation instead of around the current one
    // would show up as a large angle.
    Child().SetLocalEulerAngles({-70.0f, 0.0f, 0.0f});
    const glm::quat start = Child().GetLocalRotation();
    const glm::quat world = Child().GetRotation();
    bool ended = false;
    hl::ShakeRotation(Child(), 0.5f, 5.0f, 5, 0.0f, true).OnComplete([&ended] { ended = true; });
    float farthest = 0.0f;
    for (int frame = 0; frame < 30; ++frame) {
        runtime.RunFrames(1);
        farthest = std::max(farthest, AngleBetween(Child().GetLocalRotation(), start));
    }
    EXPECT_TRUE(ended);
    EXPECT_GT(farthest, 0.5f);
    // 5 degrees on three axes at once come to about 8.66 degrees.
    EXPECT_LT(farthest, 5.0f * std::sqrt(3.0f) + 0.01f);
    EXPECT_LT(AngleBetween(Child().GetLocalRotation(), start), 0.01f);
    EXPECT_LT(AngleBetween(Child().GetRotation(), world), 0.01f);
}

TEST_F(AnimTransform, DestroyingTheObjectStopsWithoutCompletion) {
    // Destroying the parent has to stop the child's animations as well, though the child is never
    // named in that call.
    const char* const destroyed[] = {"Child", "Parent"};
    for (const char* which : destroyed) {
        SCOPED_TRACE(which);
        SetUp();
        bool completed = false;
        hl::TweenHandle move = hl::LocalMoveX(Child(), 10.0f, 0.5f).OnComplete([&completed] { completed = true; });
        // A second animation on the same object, without handle or callback; the count at the end
        // shows that it stopped too.
        hl::Scale(Child(), 3.0f, 0.5f);
        runtime.RunFrames(10);
        hl::Destroy(std::string(which) == "Child" ? child : parent);
        // One frame for the destruction to take effect before the values are noted. The animations
        // had 20 of their 30 frames left, so the 40 frames below would carry them past their end
        // if they still ran.
        runtime.RunFrames(1);
        const glm::vec3 position = child.Get()->GetTransform().GetLocalPosition();
        const glm::vec3 scale = child.Get()->GetTransform().GetLocalScale();
        runtime.RunFrames(40);
        EXPECT_FALSE(completed);
        EXPECT_FALSE(move.IsActive());
        // Exact comparison, because not even a small step may be written after the destruction.
        EXPECT_EQ(child.Get()->GetTransform().GetLocalPosition(), position);
        EXPECT_EQ(child.Get()->GetTransform().GetLocalScale(), scale);
        EXPECT_EQ(hl::TweenManager::Instance().ActiveCount(), 0);
    }
}

}  // namespace
