/*
 * Checks how Euler angles map to rotations, how world and local poses follow from each other
 * through a parent, and how children are ordered and moved between parents. Poses are compared
 * within a small tolerance because they pass through quaternions. The last case ties the hierarchy
 * to component callbacks: moving an object under an inactive parent disables it, and moving it out
 * enables it again.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "TestComponents.h"
#include "engine/core/MathUtil.h"

namespace {

bool Near(const glm::vec3& a, const glm::vec3& b, float epsilon = 1e-3f) {
    // The tolerance applies to each component by itself, not to the distance between the points.
    return glm::all(glm::epsilonEqual(a, b, epsilon));
}

class TransformTest : public test::EngineTest {};

TEST(EulerAngles, RoundTripAndAxisConventions) {
    for (const glm::vec3 angles : {glm::vec3(0, 0, 0), glm::vec3(30, 0, 0), glm::vec3(0, 90, 0), glm::vec3(0, 0, 270),
                                   glm::vec3(10, 20, 30), glm::vec3(350, 180, 45), glm::vec3(80, 300, 10)}) {
        // Packs the three angles into one number that names the failing case: (10, 20, 30) gives
        // 30020010.
        SCOPED_TRACE(angles.x + angles.y * 1000 + angles.z * 1e6f);
        // Compares the angles themselves, not just the rotations, so the inputs have to be in the
        // form QuatToEuler returns: 350 here, not -10.
        EXPECT_TRUE(Near(hl::QuatToEuler(hl::EulerToQuat(angles)), angles));
    }
    // Right-handed, y up: a quarter turn about y takes +z to +x.
    EXPECT_TRUE(Near(hl::EulerToQuat({0, 90, 0}) * glm::vec3(0, 0, 1), {1, 0, 0}));
    // z applies first, then x, then y.
    const glm::quat q = hl::EulerToQuat({90, 90, 0});
    EXPECT_TRUE(Near(q * glm::vec3(0, 0, 1), hl::EulerToQuat({0, 90, 0}) * (hl::EulerToQuat({90, 0, 0}) * glm::vec3(0, 0, 1))));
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
    // The parent's scale makes the offset (0, 0, 2), its quarter turn makes that (2, 0, 0), and
    // its position brings it to (3, 0, 0).
    EXPECT_TRUE(Near(child->GetTransform().GetPosition(), {3, 0, 0}));
    EXPECT_TRUE(Near(child->GetTransform().GetLossyScale(), {2, 2, 2}));

    child->GetTransform().SetPosition({1, 5, 0});
    // The child is now (0, 5, 0) from the parent. A turn about y leaves that alone, and dividing
    // by the scale of 2 gives 2.5.
    EXPECT_TRUE(Near(child->GetTransform().GetLocalPosition(), {0, 2.5f, 0}));
    child->GetTransform().SetEulerAngles({0, 0, 0});
    // To face the world's way under a parent turned by 90, the child has to turn by -90, which
    // reads back as 270.
    EXPECT_TRUE(Near(child->GetTransform().GetLocalEulerAngles(), {0, 270, 0}));
    EXPECT_TRUE(Near(parent->GetTransform().Forward(), {1, 0, 0}));
}

TEST_F(TransformTest, ReparentKeepsWorldPoseOrLocalPose) {
    auto a = hl::CreateObject("A");
    auto b = hl::CreateObject("B");
    a->GetTransform().SetPosition({5, 0, 0});
    b->GetTransform().SetPosition({1, 1, 1});

    b->GetTransform().SetParent(&a->GetTransform());
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {1, 1, 1}));
    // World position kept, so the local one is recomputed: (1, 1, 1) - (5, 0, 0).
    EXPECT_TRUE(Near(b->GetTransform().GetLocalPosition(), {-4, 1, 1}));

    // With false the local pose is what stays, so (-4, 1, 1) now counts from the world origin and
    // the object jumps.
    b->GetTransform().SetParent(nullptr, false);
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {-4, 1, 1}));
    b->GetTransform().SetParent(&a->GetTransform(), false);
    EXPECT_TRUE(Near(b->GetTransform().GetPosition(), {1, 1, 1}));

    // b is a child of a at this point, so either call would close a loop in the hierarchy.
    EXPECT_THROW(a->GetTransform().SetParent(&b->GetTransform()), std::logic_error);
    EXPECT_THROW(a->GetTransform().SetParent(&a->GetTransform()), std::logic_error);
}

TEST_F(TransformTest, ChildrenKeepTheirOrderAndCanBeMoved) {
    auto parent = hl::CreateObject("Parent");
    for (const char* name : {"0", "1", "2"}) {
        hl::CreateObject(name, &parent->GetTransform());
    }
    hl::Transform& t = parent->GetTransform();
    // The order goes from 0 1 2 to 1 2 0, and the move to index 1 below makes it 1 0 2.
    t.GetChild(0).SetAsLastSibling();
    EXPECT_EQ(t.GetChild(0).GetGameObject().GetName(), "1");
    EXPECT_EQ(t.GetChild(2).GetGameObject().GetName(), "0");
    t.GetChild(2).SetSiblingIndex(1);
    EXPECT_EQ(t.GetChild(1).GetGameObject().GetName(), "0");
    EXPECT_EQ(t.GetChild(1).GetSiblingIndex(), 1);
    EXPECT_THROW(t.GetChild(3), std::out_of_range);
}

TEST_F(TransformTest, ReparentUnderInactiveParentDisablesAndBack) {
    auto off = hl::CreateObject("Off");
    off->SetActive(false);
    auto object = hl::CreateObject("Object");
    object->AddComponent<test::Recorder>();
    object->GetTransform().SetParent(&off->GetTransform());
    // The object's own active flag is never touched. The result comes from its parent.
    EXPECT_FALSE(object->IsActiveInHierarchy());
    object->GetTransform().SetParent(nullptr);
    EXPECT_TRUE(object->IsActiveInHierarchy());
    EXPECT_EQ(Only("On").size(), 3u);  // OnEnable, OnDisable, OnEnable
}

}  // namespace
