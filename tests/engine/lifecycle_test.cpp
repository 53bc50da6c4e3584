/*
 * Checks the order in which components get Awake, OnEnable, Start, Update and OnDisable. The
 * components write each callback into a shared log, which the tests compare as a whole or filter
 * with Only, and clear between phases. Waking happens inside the call that makes an object active,
 * while Start waits for a frame and comes before the first Update. The tests differ in how the
 * component arrives: by scene, by template, at run time, or on something inactive or disabled.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "scene_components.h"

using test::Log;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

// Copies a template during its own Update, once.
class Spawner : public hl::Component {
public:
    std::shared_ptr<hl::Template> prefab;
    bool done = false;
    void Update() override {
        // Without the flag every frame would add another copy.
        if (!done) {
            done = true;
            hl::Instantiate(*prefab);
            // Logged after the copy is made, so that the log shows which callbacks ran inside
            // Instantiate.
            Log().push_back("spawned");
        }
    }
};

// Updates through the Update its base declares.
class InheritsUpdate : public Recorder {};

// No Update of its own: the update pass skips it.
class Quiet : public hl::Component {
public:
    // Start is logged, so the component does have a callback even though it takes no part in
    // updates.
    void Start() override { Log().push_back("Start:Quiet"); }
};

class LifecycleTest : public test::EngineTest {};

TEST_F(LifecycleTest, LoadedSceneWakesEverythingBeforeAnyStart) {
    engine.LoadSceneNow("Small");
    // No frame has run yet: loading alone wakes and enables. Every Awake comes before the first
    // OnEnable, so an OnEnable can rely on the others being awake.
    EXPECT_THAT(Log(),
                ElementsAre("Awake:Root", "Awake:A", "Awake:Second", "OnEnable:Root", "OnEnable:A", "OnEnable:Second"));
    Log().clear();
    engine.Frame();
    EXPECT_THAT(Log(),
                ElementsAre("Start:Root", "Start:A", "Start:Second", "Update:Root", "Update:A", "Update:Second"));
    Log().clear();
    engine.Frame();
    EXPECT_THAT(Log(), ElementsAre("Update:Root", "Update:A", "Update:Second"));
}

TEST_F(LifecycleTest, UpdateReachesInheritedUpdatesInCreationOrder) {
    hl::CreateObject("First")->AddComponent<Recorder>();
    hl::CreateObject("Silent")->AddComponent<Quiet>();
    hl::CreateObject("Second")->AddComponent<InheritsUpdate>();
    hl::CreateObject("Third")->AddComponent<Recorder>();
    engine.Frame();
    // The first frame also runs the Starts; clearing here leaves only the updates of the second.
    Log().clear();
    engine.Frame();
    EXPECT_THAT(Log(), ElementsAre("Update:First", "Update:Second", "Update:Third"));
}

TEST_F(LifecycleTest, InactiveObjectWakesWhenFirstActive) {
    engine.LoadSceneNow("Small");
    engine.Frame();
    // B is the second child of the first root and is inactive in the scene, which is why it was
    // absent from the log of the load.
    auto b = scene().GetRootObjects()[0]->GetTransform().GetChild(1).GetGameObject().GetComponent<Recorder>();
    ASSERT_TRUE(b);
    EXPECT_TRUE(Only("Awake:B").empty());
    Log().clear();

    b->GetGameObject().SetActive(true);
    EXPECT_THAT(Log(), ElementsAre("Awake:B", "OnEnable:B"));
    Log().clear();
    engine.Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("Start:B"));
    // Start:B leads the log, so it ran before every Update of that frame, including those of
    // components that started earlier.
    EXPECT_EQ(Log().front(), "Start:B");

    // A second activation does not wake or start it again.
    Log().clear();
    // Off and on again with no frame between: only the enable callbacks may repeat.
    b->GetGameObject().SetActive(false);
    b->GetGameObject().SetActive(true);
    engine.Frame();
    EXPECT_TRUE(Only("Awake").empty());
    EXPECT_TRUE(Only("Start").empty());
    EXPECT_THAT(Only("On"), ElementsAre("OnDisable:B", "OnEnable:B"));
}

TEST_F(LifecycleTest, CopiedTemplateWakesWholeHierarchyFirst) {
    const auto prefab = hl::Resources::LoadTemplate("Prefabs/Group");
    hl::Instantiate(*prefab);
    // The parent wakes before its children, and the children in their order.
    EXPECT_THAT(Only("Awake"), ElementsAre("Awake:Group", "Awake:Tile1", "Awake:Tile2"));
    EXPECT_TRUE(Only("Start").empty());
    engine.Frame();
    EXPECT_THAT(Only("Start"), ElementsAre("Start:Group", "Start:Tile1", "Start:Tile2"));
    EXPECT_THAT(Only("Update"), ElementsAre("Update:Group", "Update:Tile1", "Update:Tile2"));
}

TEST_F(LifecycleTest, CopyMadeDuringUpdateStartsNextFrame) {
    auto spawner = hl::CreateObject("Spawner")->AddComponent<Spawner>();
    spawner->prefab = hl::Resources::LoadTemplate("Prefabs/Tile");
    engine.Frame();
    // The copy is awake before Instantiate returns, but it gets neither Start nor Update in the
    // frame that made it.
    EXPECT_THAT(Log(), ElementsAre("Awake:Tile", "OnEnable:Tile", "spawned"));
    Log().clear();
    engine.Frame();
    EXPECT_THAT(Log(), ElementsAre("Start:Tile", "Update:Tile"));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceOnActiveObjectsOnly) {
    auto active = hl::CreateObject("Active");
    active->AddComponent<Recorder>();
    EXPECT_THAT(Log(), ElementsAre("Awake:Active", "OnEnable:Active"));

    auto inactive = hl::CreateObject("Inactive");
    inactive->SetActive(false);
    inactive->AddComponent<Recorder>();
    // Still the two entries of the first object: adding to an inactive one logs nothing.
    EXPECT_EQ(Log().size(), 2u);
    engine.Frame();
    EXPECT_TRUE(Only("Start:Inactive").empty());
    inactive->SetActive(true);
    // The log was not cleared, so it holds both wakes, the second only from the activation.
    EXPECT_THAT(Only("Awake"), ElementsAre("Awake:Active", "Awake:Inactive"));
}

TEST_F(LifecycleTest, DisabledComponentIsAwakeButNeitherStartsNorUpdates) {
    auto object = hl::CreateObject("Off");
    // The object is switched off first so that the component can be disabled before it wakes; on
    // an active object AddComponent would wake and enable it at once.
    object->SetActive(false);
    auto recorder = object->AddComponent<Recorder>();
    recorder->SetEnabled(false);
    object->SetActive(true);
    engine.RunFrames(2);
    // Awake depends on the object being active, not on the component being enabled, and two frames
    // add nothing more.
    EXPECT_THAT(Log(), ElementsAre("Awake:Off"));
    recorder->SetEnabled(true);
    engine.Frame();
    // OnEnable comes from SetEnabled itself, Start and Update from the frame after it.
    EXPECT_THAT(Log(), ElementsAre("Awake:Off", "OnEnable:Off", "Start:Off", "Update:Off"));
}

TEST_F(LifecycleTest, ChildOfInactiveParentWaitsForTheParent) {
    auto parent = hl::CreateObject("Parent");
    parent->SetActive(false);
    auto child = hl::CreateObject("Child", &parent->GetTransform());
    child->AddComponent<Recorder>();
    // The child's own flag stays true; the inactive parent alone holds it back.
    EXPECT_TRUE(child->IsActiveSelf());
    EXPECT_FALSE(child->IsActiveInHierarchy());
    EXPECT_TRUE(Log().empty());
    parent->SetActive(true);
    EXPECT_THAT(Log(), ElementsAre("Awake:Child", "OnEnable:Child"));
}

}  // namespace
