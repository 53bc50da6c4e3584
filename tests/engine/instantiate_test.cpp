/*
 * Copies templates and live objects and checks what the copy owns and what it still shares.
 * References to something inside the copied hierarchy must point at the matching part of the copy;
 * references to something outside keep their target. Further tests cover where a copy is placed
 * under a parent, and when its components wake if it or its parent is inactive. Most tests use the
 * one template that SetUp loads.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/content/ContentLoader.h"
#include "engine/content/Template.h"
#include "engine/core/MathUtil.h"
#include "scene_components.h"

using test::Clicker;
using test::Linker;
using test::Recorder;

namespace {

// Compares each component to within 1e-4, since poses go through rotations and scales that leave
// small rounding errors.
bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::all(glm::epsilonEqual(a, b, 1e-4f)); }

class InstantiateTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        prefab = hl::Resources::LoadTemplate("Prefabs/Group");
    }
    std::shared_ptr<hl::Template> prefab;
};

TEST_F(InstantiateTest, CopyHasEveryFieldAndReferencesPointIntoTheCopy) {
    const auto copy = hl::Instantiate(*prefab);
    const auto linker = copy->GetComponent<Linker>();
    ASSERT_TRUE(linker);
    EXPECT_TRUE(linker->flag);
    EXPECT_EQ(linker->count, 7);
    EXPECT_FLOAT_EQ(linker->speed, 1.5f);
    EXPECT_EQ(linker->text, "hello");
    EXPECT_EQ(linker->size, glm::vec2(1, 2));
    EXPECT_EQ(linker->offset, glm::vec3(0, 1, 0));
    // A channel of 128 out of 255 is about 0.502, not 0.5, so the fractions are written out.
    EXPECT_EQ(linker->tint, glm::vec4(1.0f, 128.0f / 255.0f, 0.0f, 128.0f / 255.0f));
    EXPECT_TRUE(Near(hl::QuatToEuler(linker->turn), {0, 0, 90}));
    EXPECT_EQ(linker->hue, test::Hue::BLUE);
    EXPECT_THAT(linker->numbers, ::testing::ElementsAre(1, 2, 3));
    EXPECT_THAT(linker->hues, ::testing::ElementsAre(test::Hue::GREEN, test::Hue::RED));
    EXPECT_EQ(linker->resource->path, "Materials/Red");
    // A template is not part of the copied hierarchy, so the field still refers to the shared
    // loaded one.
    EXPECT_EQ(linker->prefab, hl::Resources::LoadTemplate("Prefabs/Tile"));

    hl::Transform& root = copy->GetTransform();
    hl::GameObject& tile1 = root.GetChild(0).GetGameObject();
    hl::GameObject& tile2 = root.GetChild(1).GetGameObject();
    // Compared by address: an equal object inside the template would not do.
    EXPECT_EQ(linker->target.Get(), &tile1);
    EXPECT_EQ(linker->recorder.Get(), tile2.GetComponent<Recorder>().Get());
    ASSERT_EQ(linker->recorders.size(), 2u);
    EXPECT_EQ(linker->recorders[0].Get(), tile1.GetComponent<Recorder>().Get());
    EXPECT_EQ(linker->recorders[1].Get(), tile2.GetComponent<Recorder>().Get());
    EXPECT_EQ(linker->onClick.target.Get(), tile1.GetComponent<Clicker>().Get());

    // Invoking shows that the click reaches the copy's component, not only that the reference
    // looks right.
    linker->onClick.Invoke();
    EXPECT_EQ(tile1.GetComponent<Clicker>()->clicks, 1);
    // The template itself is untouched.
    EXPECT_EQ(prefab->GetRoot().GetTransform().GetChild(0).GetGameObject().GetComponent<Clicker>()->clicks, 0);
}

TEST_F(InstantiateTest, TwoCopiesShareNothing) {
    const auto first = hl::Instantiate<Linker>(*prefab);
    const auto second = hl::Instantiate<Linker>(*prefab);
    EXPECT_NE(first->target.Get(), second->target.Get());
    first->count = 1;
    EXPECT_EQ(second->count, 7);
    hl::Destroy(first->GetGameObject());
    // The frame carries the destruction through before the references are checked. The first
    // copy's target is its own child and goes with it; the second copy's target is a different
    // object and stays.
    engine.Frame();
    EXPECT_FALSE(first->target);
    EXPECT_TRUE(second->target);
}

TEST_F(InstantiateTest, CopyOfALiveObjectKeepsReferencesToOutside) {
    auto outside = hl::CreateObject("Outside");
    auto original = hl::CreateObject("Original");
    auto inside = hl::CreateObject("Inside", &original->GetTransform());
    auto linker = original->AddComponent<Linker>();
    linker->target = outside;
    // One reference leads out of the original and one to its child, so the copy has to treat the
    // two differently.
    linker->recorder = inside->AddComponent<Recorder>();
    const auto copy = hl::Instantiate(*original)->GetComponent<Linker>();
    EXPECT_EQ(copy->target, outside);
    EXPECT_NE(copy->recorder, linker->recorder);
    // The new recorder sits on the child of the copy, so the reference was moved over together
    // with the hierarchy.
    EXPECT_EQ(copy->recorder->GetGameObject().GetTransform().GetParent(), &copy->GetTransform());
}

TEST_F(InstantiateTest, PoseOptions) {
    auto parent = hl::CreateObject("Parent");
    // With the parent at x 10 and scale 2, a local pose and a world pose give clearly different
    // numbers.
    parent->GetTransform().SetPosition({10, 0, 0});
    parent->GetTransform().SetLocalScale({2, 2, 2});

    // Template root: position (1, 2, 3), rotation (0, 90, 0), scale 2.
    const auto plain = hl::Instantiate(*prefab);
    EXPECT_TRUE(Near(plain->GetTransform().GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(plain->GetTransform().GetEulerAngles(), {0, 90, 0}));

    const auto local = hl::Instantiate(*prefab, &parent->GetTransform());
    EXPECT_EQ(local->GetTransform().GetParent(), &parent->GetTransform());
    EXPECT_TRUE(Near(local->GetTransform().GetLocalPosition(), {1, 2, 3}));
    // The template's pose is taken as local: 10 + 2 * 1 = 12, 2 * 2 = 4 and 2 * 3 = 6.
    EXPECT_TRUE(Near(local->GetTransform().GetPosition(), {12, 4, 6}));

    const auto world = hl::Instantiate(*prefab, &parent->GetTransform(), true);
    EXPECT_TRUE(Near(world->GetTransform().GetPosition(), {1, 2, 3}));
    EXPECT_TRUE(Near(world->GetTransform().GetLossyScale(), {2, 2, 2}));
    // With true the template's pose is kept in the world, so the local position is worked back
    // from it: (1 - 10) / 2 = -4.5, 2 / 2 = 1 and 3 / 2 = 1.5.
    EXPECT_TRUE(Near(world->GetTransform().GetLocalPosition(), {-4.5f, 1, 1.5f}));

    const auto placed =
        hl::Instantiate(*prefab, glm::vec3(5, 5, 5), hl::EulerToQuat({0, 0, 0}), &parent->GetTransform());
    // The given position and rotation are world values and replace the template's own, even under
    // a parent.
    EXPECT_TRUE(Near(placed->GetTransform().GetPosition(), {5, 5, 5}));
    EXPECT_TRUE(Near(placed->GetTransform().GetEulerAngles(), {0, 0, 0}));
    // Children keep their local pose under the copy.
    EXPECT_TRUE(Near(placed->GetTransform().GetChild(0).GetLocalPosition(), {0, 0, 1}));
    // The child's local z of 1 is scaled by the root's 2 and the parent's 2, so it stands 4 beyond
    // the root: 5 + 4 = 9.
    EXPECT_TRUE(Near(placed->GetTransform().GetChild(0).GetPosition(), {5, 5, 9}));
}

TEST_F(InstantiateTest, InactiveTemplateRootMakesAnInactiveCopyThatWakesLater) {
    const auto content = hl::ReadTemplate(
        "Prefabs/Off.json", R"({"objects": [{"name": "Off", "active": false, "components": [{"type": "Recorder"}]}]})",
        true);
    const auto copy = hl::Instantiate(*content);
    EXPECT_FALSE(copy->IsActiveSelf());
    // No callback runs while the copy is inactive, not even Awake.
    EXPECT_TRUE(test::Log().empty());
    copy->SetActive(true);
    // Both callbacks run inside SetActive; no frame is needed.
    EXPECT_THAT(test::Log(), ::testing::ElementsAre("Awake:Off", "OnEnable:Off"));
}

TEST_F(InstantiateTest, UnderAnInactiveParentTheCopyWaits) {
    auto parent = hl::CreateObject("Parent");
    parent->SetActive(false);
    hl::Instantiate(*prefab, &parent->GetTransform());
    EXPECT_TRUE(test::Log().empty());
    parent->SetActive(true);
    // One each for the root and its two tiles: activating the parent wakes the whole copy.
    EXPECT_EQ(Only("Awake").size(), 3u);
}

}  // namespace
