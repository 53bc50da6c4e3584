/*
 * Checks which objects a component search visits, and in what order, when it looks down the tree,
 * up the tree or across the whole scene, and how a pointer event finds its handler. The cases
 * start from one four-object tree in which b gets its component before a, so hierarchy order and
 * creation order give different answers. One leaf is inactive, which shows what the optional true
 * argument lets through.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TestComponents.h"
#include "engine/scene/PointerDispatch.h"

using test::Recorder;

namespace {

class LookupTest : public test::EngineTest {
protected:
    // root
    //   a        (Recorder)
    //     a1     (Recorder, inactive)
    //   b        (Recorder)
    void SetUp() override {
        EngineTest::SetUp();
        root = hl::CreateObject("root");
        a = hl::CreateObject("a", &root->GetTransform());
        a1 = hl::CreateObject("a1", &a->GetTransform());
        b = hl::CreateObject("b", &root->GetTransform());
        // Created out of hierarchy order: b's component first.
        b->AddComponent<Recorder>()->label = "b";
        a->AddComponent<Recorder>()->label = "a";
        a1->AddComponent<Recorder>()->label = "a1";
        // Switched off only after its Recorder is in place. Searches without the true argument
        // pass it over, and those with it find "a1".
        a1->SetActive(false);
    }

    static std::vector<std::string> Labels(const std::vector<hl::Ref<Recorder>>& found) {
        std::vector<std::string> labels;
        for (const auto& r : found) {
            labels.push_back(r->label);
        }
        return labels;
    }

    hl::Ref<hl::GameObject> root, a, a1, b;
};

TEST_F(LookupTest, InChildrenIsDepthFirstHierarchyOrder) {
    using ::testing::ElementsAre;
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>()), ElementsAre("a", "b"));
    EXPECT_THAT(Labels(root->GetComponentsInChildren<Recorder>(true)), ElementsAre("a", "a1", "b"));
    EXPECT_EQ(root->GetComponentInChildren<Recorder>()->label, "a");
    // The filter covers the starting object too, so an inactive a1 does not find its own Recorder.
    EXPECT_FALSE(a1->GetComponentInChildren<Recorder>());
    EXPECT_EQ(a1->GetComponentInChildren<Recorder>(true)->label, "a1");
    // GetComponent looks at root alone and does not fall back to the children that do have a
    // Recorder.
    EXPECT_FALSE(root->GetComponent<Recorder>());
}

TEST_F(LookupTest, InParentsWalksUp) {
    EXPECT_EQ(a1->GetComponentInParent<Recorder>(true)->label, "a1");
    EXPECT_EQ(a1->GetComponentInParent<Recorder>()->label, "a");  // a1 itself is inactive
    EXPECT_FALSE(root->GetComponentInParent<Recorder>());
}

TEST_F(LookupTest, SceneWideIsCreationOrder) {
    using ::testing::ElementsAre;
    EXPECT_THAT(Labels(hl::FindObjectsOfType<Recorder>()), ElementsAre("b", "a"));
    EXPECT_THAT(Labels(hl::FindObjectsOfType<Recorder>(true)), ElementsAre("b", "a", "a1"));
    EXPECT_EQ(hl::FindObjectOfType<Recorder>()->label, "b");
    EXPECT_FALSE(hl::FindObjectOfType<test::Linker>());
}

// Handles a press only.
class Pressable : public hl::Component {
public:
    int presses = 0;
    bool HandlesPointer(hl::PointerEventType type) const override { return type == hl::PointerEventType::Down; }
    void OnPointerDown() override { ++presses; }
};

TEST_F(LookupTest, UnhandledPointerEventBubblesToTheNearestHandlingAncestor) {
    auto pressable = root->AddComponent<Pressable>();
    // The walk starts at a1 even though it is inactive, passes a, and stops at root, the first
    // object with a component that handles Down.
    EXPECT_EQ(hl::SendPointerEvent(*a1, hl::PointerEventType::Down), root.Get());
    EXPECT_EQ(pressable->presses, 1);
    // Pressable answers false for Up, so the walk runs past root and ends with no handler.
    EXPECT_EQ(hl::SendPointerEvent(*a1, hl::PointerEventType::Up), nullptr);
    // HandlesPointer would still say yes to Down. Being disabled is enough to take the component
    // out of the walk.
    pressable->SetEnabled(false);
    EXPECT_EQ(hl::FindPointerHandler(*a1, hl::PointerEventType::Down), nullptr);
}

}  // namespace
