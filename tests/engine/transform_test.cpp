/*
 * Checks the transform hierarchy: conversion between Euler angles and quaternions, world poses
 * derived from local ones, reparenting, child order, lookup by name and the stamps of tracked
 * transforms. The chain tests apply a list of changes one after another and compare the engine's
 * world values with ones multiplied up from the local poses after each step. The tracking test
 * instead builds a new hierarchy for each case and compares stamps read before and after the
 * change.
 */
#include <functional>

#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/core/MathUtil.h"
#include "scene_components.h"

namespace {

// Compares each component by absolute difference. Angles get no wrap-around, so 359.9999 and 0
// don't match; expected angles must be given in the same range as the result.
bool Near(const glm::vec3& a, const glm::vec3& b, float epsilon = 1e-3f) {
    return glm::all(glm::epsilonEqual(a, b, epsilon));
}

class TransformTest : public test::EngineTest {};

TEST(EulerAngles, RoundTripAndAxisConventions) {
    // Every x lies within 90 degrees of zero (350 stands for -10). Beyond that a rotation has a
    // second set of angles, such as (100, 0, 0) and (80, 180, 180), and the round trip could
    // return the other one.
    for (const glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(30, 0, 0), glm::vec3(0, 90, 0), glm::vec3(0, 0, 270),
                                   glm::vec3(10, 20, 30), glm::vec3(350, 180, 45), glm::vec3(80, 300, 10)}) {
        // Packs the three angles into one number to name the failing case: (10, 20, 30) gives
        // 30020010.
        SCOPED_TRACE(angles.x + angles.y * 1000 + angles.z * 1e6f);
        EXPECT_TRUE(Near(hl::QuatToEuler(hl::EulerToQuat(angles)), angles));
    }
    // Right-handed, y up: a quarter turn about y takes +z to +x.
    EXPECT_TRUE(Near(hl::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    // z applies first, then x, then y.
    const glm::quat q = hl::EulerToQuat({90, 90, 0});
    // The x turn takes +z to -y, which the y turn leaves alone, so both sides are (0, -1, 0). With
    // y first, +z would go to +x and stay there.
    EXPECT_TRUE(
        Near(q * glm::vec3(0, 0, 1), hl::EulerToQuat({0, 90, 0}) * (hl::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1))));
    // Negative angles come back in [0, 360).
    EXPECT_TRUE(Near(hl::QuatToEuler(hl::EulerToQuat({-70, 0, 0})), {290, 0, 0}));
}

TEST_F(TransformTest, WorldPoseFollowsTheParents) {
    auto parent = hl::CreateObject("Parent");
    auto child = hl::CreateObject("Child", &parent->GetTransform());
    parent->GetTransform().SetPosition({1, 0, 0});
    parent->GetTransform().SetEulerAngles({0, 90, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});
    child->GetTransform().SetLocalPosition({0, 0, 1});
    // The local offset is scaled, turned, then moved: (0, 0, 1) becomes (0, 0, 2), then (2, 0, 0),
    // then (3, 0, 0).
    EXPECT_TRUE(Near(child->GetTransform().GetPosition(), {3, 0, 0}));
    EXPECT_TRUE(Near(child->GetTransform().GetLossyScale(), {2, 2, 2}));

    // The way back undoes this in reverse: (1, 5, 0) less the parent's position is (0, 5, 0), the
    // turn about y doesn't change it, and halving gives 2.5.
    child->GetTransform().SetPosition({1, 5, 0});
    EXPECT_TRUE(Near(child->GetTransform().GetLocalPosition(), {0, 2.5f, 0}));
    // No turn in the world below a parent turned by 90 means a local turn of -90, reported as 270.
    child->GetTransform().SetEulerAngles({0, 0, 0});
    EXPECT_TRUE(Near(child->GetTransform().GetLocalEulerAngles(), {0, 270, 0}));
    EXPECT_TRUE(Near(parent->GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto a = hl::CreateObject("A");
    auto b = hl::CreateObject("B");
    a->GetTransform().SetPosition({5, 0, 0});
    b->GetTransform().SetPosition({1, 1, 1});

    // By default the world pose is kept, so the local position is recomputed: (1, 1, 1) less (5,
    // 0, 0).
    b->GetTransform().SetParent(&a->GetTransform());
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {1, 1, 1}));
    EXPECT_TRUE(Near(b->GetTransform().GetLocalPosition(), {-4, 1, 1}));

    // With false the local pose is kept instead: the local (-4, 1, 1) becomes the world position,
    // and going back under A adds 5 to x again.
    b->GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {-4, 1, 1}));
    b->GetTransform().SetParent(&a->GetTransform(), false);
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {1, 1, 1}));

    // B is below A at this point, so either call would close a loop, and a walk up the parents
    // would not end.
    EXPECT_THROW(a->GetTransform().SetParent(&b->GetTransform()), std::logic_error);
    EXPECT_THROW(a->GetTransform().SetParent(&a->GetTransform()), std::logic_error);
}

// The world values worked out from the local poses, with nothing kept.
void ExpectWorldPose(const hl::Transform& transform) {
    glm::mat4 matrix = transform.GetLocalMatrix();
    glm::quat rotation = transform.GetLocalRotation();
    glm::vec3 scale = transform.GetLocalScale();
    for (const hl::Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
        matrix = t->GetLocalMatrix() * matrix;
        rotation = t->GetLocalRotation() * rotation;
        scale = t->GetLocalScale() * scale;
    }
    const glm::mat4 world = transform.GetLocalToWorldMatrix();
    for (int column = 0; column < 4; ++column) {
        EXPECT_TRUE(glm::all(glm::epsilonEqual(world[column], matrix[column], 1e-4f))) << "column " << column;
    }
    EXPECT_TRUE(Near(transform.GetPosition(), glm::vec3(matrix[3])));
    // Compares the effect on a vector rather than the quaternions, since q and -q are the same
    // rotation with opposite components.
    EXPECT_TRUE(Near(transform.GetRotation() * glm::vec3(1, 2, 3), rotation * glm::vec3(1, 2, 3)));
    EXPECT_TRUE(Near(transform.GetLossyScale(), scale));
}

// World values are kept between changes: each change anywhere up the chain
// shows in the grandchild's world pose at once.
TEST_F(TransformTest, WorldPoseFollowsEveryChangeUpTheChain) {
    auto root = hl::CreateObject("Root");
    auto parent = hl::CreateObject("Parent", &root->GetTransform());
    auto child = hl::CreateObject("Child", &parent->GetTransform());
    auto other = hl::CreateObject("Other");
    other->GetTransform().SetLocalPosition({0, -3, 0});
    hl::Transform& r = root->GetTransform();
    hl::Transform& p = parent->GetTransform();
    hl::Transform& c = child->GetTransform();
    c.SetLocalPosition({1, 2, 3});

    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    // The changes add up in list order, so moving an entry alters the pose that later ones start
    // from. The child at (1, 2, 3) is first seen at (5, 2, 3), then at (7, 2, -1) once the root
    // has turned.
    const Change changes[] = {
        {"root moved",
         [&] {
             r.SetLocalPosition({4, 0, 0});
         }},
        {"root turned",
         [&] {
             r.SetEulerAngles({0, 90, 0});
         }},
        {"parent scaled",
         [&] {
             // An uneven scale on purpose matters later: when the child turns by 45 degrees below
             // it, the world matrix has a shear that rotation and scale can't express, so the
             // helper has to compare the matrix as well.
             p.SetLocalScale({2, 1, 0.5f});
         }},
        {"parent turned",
         [&] {
             p.SetLocalRotation(hl::EulerToQuat({30, 0, 0}));
         }},
        {"parent placed in the world",
         [&] {
             p.SetPosition({0, 1, 0});
         }},
        {"child moved in the world",
         [&] {
             c.SetPosition({5, 5, 5});
         }},
        {"child turned",
         [&] {
             c.SetLocalEulerAngles({0, 0, 45});
         }},
        {"parent moved below another, local pose kept", [&] { p.SetParent(&other->GetTransform(), false); }},
        {"other moved",
         [&] {
             other->GetTransform().SetLocalPosition({1, 1, 1});
         }},
        {"parent back, world pose kept", [&] { p.SetParent(&r, true); }},
        {"parent made a root", [&] { p.SetParent(nullptr, false); }},
    };
    // Reads the world values once before any change, so that a kept value which isn't refreshed
    // afterwards shows up as a mismatch.
    ExpectWorldPose(c);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        change.apply();
        ExpectWorldPose(c);
        ExpectWorldPose(p);
    }

    // A destroyed object leaves its live parent keeping its world pose.
    p.SetParent(&r, false);
    // p was attached with its local pose kept, so this position includes the root's pose. When p
    // loses its parent, its own local pose has to take that part over for c to stay in place.
    const glm::vec3 before = c.GetPosition();
    hl::Destroy(*parent);
    engine.Frame();
    EXPECT_EQ(p.GetParent(), nullptr);
    EXPECT_TRUE(Near(c.GetPosition(), before));
    ExpectWorldPose(c);
}

// The world angles are kept with the pose, read before and after each turn
// up the chain: every one shows in them at once.
TEST_F(TransformTest, WorldAnglesFollowEveryTurnUpTheChain) {
    auto root = hl::CreateObject("Root");
    auto parent = hl::CreateObject("Parent", &root->GetTransform());
    auto child = hl::CreateObject("Child", &parent->GetTransform());
    auto other = hl::CreateObject("Other");
    hl::Transform& r = root->GetTransform();
    hl::Transform& p = parent->GetTransform();
    hl::Transform& c = child->GetTransform();
    hl::Transform& o = other->GetTransform();
    c.SetLocalEulerAngles({0, 0, 10});
    o.SetLocalEulerAngles({0, 0, 30});

    struct Turn {
        const char* name;
        std::function<void()> apply;
    };
    // All turns are about z, so the angles simply add up. The child reads 10 at first, then 30,
    // 75, 100, 110, 140 and 80. The world turn to 100 leaves it a local angle of 35. No value
    // comes near 0 or 360, where Near would see a jump.
    const Turn turns[] = {
        {"root turned",
         [&] {
             r.SetLocalEulerAngles({0, 0, 20});
         }},
        {"parent turned",
         [&] {
             p.SetLocalRotation(hl::EulerToQuat({0, 0, 45}));
         }},
        {"child turned in the world",
         [&] {
             c.SetEulerAngles({0, 0, 100});
         }},
        {"parent moved below another, local pose kept", [&] { p.SetParent(&o, false); }},
        {"the new parent turned",
         [&] {
             o.SetLocalEulerAngles({0, 0, 60});
         }},
        {"parent made a root", [&] { p.SetParent(nullptr, false); }},
    };
    // Multiplies the local rotations up to the root and converts to angles only at the end, since
    // Euler angles can't be added up along a chain in general.
    const auto chainAngles = [](const hl::Transform& transform) {
        glm::quat rotation = transform.GetLocalRotation();
        for (const hl::Transform* t = transform.GetParent(); t != nullptr; t = t->GetParent()) {
            rotation = t->GetLocalRotation() * rotation;
        }
        return hl::QuatToEuler(rotation);
    };
    // Read before the first turn too, so angles kept from here would be found out if a turn failed
    // to renew them.
    EXPECT_TRUE(Near(c.GetEulerAngles(), chainAngles(c)));
    for (const Turn& turn : turns) {
        SCOPED_TRACE(turn.name);
        turn.apply();
        EXPECT_TRUE(Near(c.GetEulerAngles(), chainAngles(c)));
        EXPECT_TRUE(Near(p.GetEulerAngles(), chainAngles(p)));
    }
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeMoved) {
    auto parent = hl::CreateObject("Parent");
    for (const char* name : {"0", "1", "2"}) {
        hl::CreateObject(name, &parent->GetTransform());
    }
    hl::Transform& t = parent->GetTransform();
    // The order 0, 1, 2 becomes 1, 2, 0.
    t.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(t.GetChild(0).GetGameObject().GetName(), "1");
    EXPECT_EQ(t.GetChild(2).GetGameObject().GetName(), "0");
    // Moves "0" from index 2 to 1, which gives 1, 0, 2; the index counts places in the resulting
    // order.
    t.GetChild(2).SetSiblingIndex(1);
    EXPECT_EQ(t.GetChild(1).GetGameObject().GetName(), "0");
    EXPECT_EQ(t.GetChild(1).GetSiblingIndex(), 1);
    // With three children the highest valid index is 2; asking for more throws instead of
    // returning null.
    EXPECT_THROW(t.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, FindTakesItselfThenTheFirstDepthFirstActiveOrNot) {
    auto root = hl::CreateObject("Root");
    hl::GameObject& a = *hl::CreateObject("A", &root->GetTransform());
    hl::GameObject& deep = *hl::CreateObject("Twin", &a.GetTransform());
    hl::GameObject& b = *hl::CreateObject("Twin", &root->GetTransform());
    // Switched off before the searches, so finding the Twin below A shows that inactive branches
    // are searched as well.
    a.SetActive(false);
    hl::Transform& t = root->GetTransform();
    EXPECT_EQ(t.Find("Root"), &t);
    // A search level by level would return b, which is one level higher than deep.
    EXPECT_EQ(t.Find("Twin"), &deep.GetTransform());  // below A, which comes first
    EXPECT_EQ(b.GetTransform().Find("Twin"), &b.GetTransform());
    // The search goes down only, so a parent isn't found from its child.
    EXPECT_EQ(a.GetTransform().Find("Root"), nullptr);
    EXPECT_EQ(t.Find("None"), nullptr);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDisablesAndBack) {
    auto off = hl::CreateObject("Off");
    off->SetActive(false);
    auto object = hl::CreateObject("Object");
    object->AddComponent<test::Recorder>();
    // The object's own active state isn't touched; it goes inactive, and later active again,
    // through its parent alone.
    object->GetTransform().SetParent(&off->GetTransform());
    EXPECT_FALSE(object->IsActiveInHierarchy());
    object->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(object->IsActiveInHierarchy());
    EXPECT_EQ(Only("On").size(), 3u);  // OnEnable, OnDisable, OnEnable
}

}  // namespace

// A tracked transform "Tracked" below "Parent", with a child of its own, a
// sibling, and an object elsewhere; the change of a case is made after the
// tracking began.
struct TrackCase {
    const char* name;
    std::function<void(hl::Transform& tracked, hl::Transform& elsewhere)> change;
    // Whether the Physics stamp must differ once the change has been made.
    bool counts;
};

// Stamps are static and shared by all transforms of a kind, so a case can only compare the value
// before with the value after. The reordering case expects a new stamp although Tracked is already
// the first child.
TEST_F(TransformTest, ATrackedTransformCountsTheChangesOfItsWorldPose) {
    using Change = std::function<void(hl::Transform&, hl::Transform&)>;
    const Change move = [](hl::Transform& t, hl::Transform&) { t.SetLocalPosition({1, 2, 3}); };
    const TrackCase cases[] = {
        {"own move", move, true},
        {"own turn",
         [](hl::Transform& t, hl::Transform&) {
             t.SetLocalEulerAngles({0, 30, 0});
         },
         true},
        {"own scale", [](hl::Transform& t, hl::Transform&) { t.SetLocalScale(glm::vec3(2.0f)); }, true},
        {"world move",
         [](hl::Transform& t, hl::Transform&) {
             t.SetPosition({4, 0, 0});
         },
         true},
        {"parent move",
         [](hl::Transform& t, hl::Transform&) {
             t.GetParent()->SetLocalPosition({0, 1, 0});
         },
         true},
        {"grandparent turn",
         [](hl::Transform& t, hl::Transform&) {
             t.GetParent()->GetParent()->SetLocalEulerAngles({0, 0, 90});
         },
         true},
        {"new parent", [](hl::Transform& t, hl::Transform& elsewhere) { t.SetParent(&elsewhere); }, true},
        {"the new parent's move afterwards",
         [](hl::Transform& t, hl::Transform& elsewhere) {
             t.SetParent(&elsewhere);
             // Read after the reparenting, which changes the stamp by itself; the inner check then
             // shows the effect of the new parent's move alone.
             const std::uint64_t before = hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics);
             elsewhere.SetLocalPosition({0, 5, 0});
             EXPECT_NE(hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics), before);
         },
         true},
        {"order of the parent's children", [](hl::Transform& t, hl::Transform&) { t.SetAsFirstSibling(); }, true},
        {"child's move",
         [](hl::Transform& t, hl::Transform&) {
             // A child's move doesn't alter the world pose of the transform above it.
             t.GetChild(0).SetLocalPosition({0, 0, 1});
         },
         false},
        {"sibling's move",
         [](hl::Transform& t, hl::Transform&) {
             // Index 1 is "Sibling", created right after "Tracked".
             t.GetParent()->GetChild(1).SetLocalPosition({0, 0, 1});
         },
         false},
        {"move elsewhere",
         [](hl::Transform&, hl::Transform& elsewhere) {
             elsewhere.SetLocalPosition({9, 9, 9});
         },
         false},
        {"the old parent's move once it has left",
         [](hl::Transform& t, hl::Transform& elsewhere) {
             // Fetched before the reparenting, because GetParent() gives the new parent
             // afterwards.
             hl::Transform& old = *t.GetParent();
             t.SetParent(&elsewhere);
             // The stamp has already changed through the reparenting, which is why the case counts
             // although the old parent's move must add nothing.
             const std::uint64_t before = hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics);
             old.SetLocalPosition({0, 5, 0});
             EXPECT_EQ(hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics), before);
         },
         true},
        {"move after the tracking ended",
         [](hl::Transform& t, hl::Transform&) {
             t.Untrack(hl::TrackKind::Physics);
             // Read after Untrack, so the two moves are measured alone and must leave the stamp as
             // it is. The change the case expects therefore comes from ending or restarting the
             // tracking.
             const std::uint64_t before = hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics);
             t.GetParent()->SetLocalPosition({0, 5, 0});
             t.SetLocalPosition({0, 5, 0});
             EXPECT_EQ(hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics), before);
             // Tracks again so that the Untrack at the end of the loop has a match.
             t.Track(hl::TrackKind::Physics);
         },
         true},
    };
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Every case gets its own objects, since a change may move or reparent them. Only
        // references are kept here, so the test relies on the engine holding on to the objects.
        hl::Transform& root = hl::CreateObject("Root")->GetTransform();
        hl::Transform& parent = hl::CreateObject("Parent", &root)->GetTransform();
        hl::Transform& tracked = hl::CreateObject("Tracked", &parent)->GetTransform();
        hl::CreateObject("Sibling", &parent);
        hl::CreateObject("Child", &tracked);
        hl::Transform& elsewhere = hl::CreateObject("Elsewhere")->GetTransform();
        tracked.Track(hl::TrackKind::Physics);

        // Read after building and tracking, so only the change itself can make a difference.
        const std::uint64_t physics = hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics);
        const std::uint64_t ui = hl::Transform::LatestTrackedStamp(hl::TrackKind::UI);
        c.change(tracked, elsewhere);
        EXPECT_EQ(hl::Transform::LatestTrackedStamp(hl::TrackKind::Physics) != physics, c.counts);
        // Tracked for one kind only: the other kind's stamp stays.
        EXPECT_EQ(hl::Transform::LatestTrackedStamp(hl::TrackKind::UI), ui);
        // The objects aren't destroyed here; ending the tracking keeps them from affecting the
        // stamps of the next cases.
        tracked.Untrack(hl::TrackKind::Physics);
    }
}
