/*
 * Pins down the two stages of destroying an object. At the call, references read as none, watches
 * expire and lookups skip the object; at the end of the frame, OnDestroy runs and the object
 * leaves the hierarchy. The fixture builds a parent and a child whose components write to a shared
 * log, and the tests step the engine by whole frames and read that log. The remaining fields stay
 * readable until the scene is unloaded.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "scene_components.h"

using test::Group;
using test::Log;
using test::Recorder;
using ::testing::ElementsAre;

namespace {

class DestroyTest : public test::EngineTest {
protected:
    // parent (Recorder, Group) with child (Recorder, Group).
    void SetUp() override {
        EngineTest::SetUp();
        parent = hl::CreateObject("Parent");
        parent->AddComponent<Recorder>();
        parentGroup = parent->AddComponent<Group>();
        child = hl::CreateObject("Child", &parent->GetTransform());
        childRecorder = child->AddComponent<Recorder>();
        child->AddComponent<Group>();
        // One frame lets the start-up hooks run, and clearing the log afterwards leaves each test
        // with only its own entries.
        engine.Frame();
        Log().clear();
    }

    hl::Ref<hl::GameObject> parent;
    hl::Ref<hl::GameObject> child;
    hl::Ref<Group> parentGroup;
    hl::Ref<Recorder> childRecorder;
};

// Destroys an object from its own Update and records what it sees after.
class SelfDestroyer : public hl::Component {
public:
    int updates = 0;
    void Update() override {
        // Counted before the destroy, so the test can tell that Update ran once and did not run
        // again in the next frame.
        ++updates;
        hl::Destroy(GetGameObject());
        Log().push_back(hl::FindObjectOfType<SelfDestroyer>() ? "still found" : "not found");
        Log().push_back(GetGameObject().GetComponent<SelfDestroyer>() ? "own found" : "own not found");
    }
};

TEST_F(DestroyTest, TakesEffectAtEndOfFrameWithChildren) {
    hl::Destroy(parent);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_TRUE(Log().empty());  // no hook runs at the call
    // The count drops at the call, although OnDestroy has not run yet.
    EXPECT_EQ(scene().GetObjectCount(), 0);
    engine.Frame();
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:Parent", "OnDestroy:Child"));
    EXPECT_TRUE(Only("Update").empty());
    EXPECT_TRUE(scene().GetRootObjects().empty());
}

TEST_F(DestroyTest, SecondDestroyDoesNothing) {
    hl::Destroy(child);
    hl::Destroy(child);
    hl::Destroy(parent);  // takes the rest, the child only once
    engine.Frame();
    hl::Destroy(parent);
    engine.Frame();
    // The order follows the calls: the child was asked for first, so it comes before its parent
    // here, the reverse of destroying the parent alone.
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:Child", "OnDestroy:Parent"));
}

TEST_F(DestroyTest, LookupsSkipFromTheCallOn) {
    auto other = hl::CreateObject("Other");
    auto self = other->AddComponent<SelfDestroyer>();
    engine.Frame();
    // Only one entry is expected although "own not found" contains the same words, so entries are
    // selected by how they begin.
    EXPECT_THAT(Only("not found"), ElementsAre("not found"));
    EXPECT_THAT(Only("own"), ElementsAre("own not found"));
    EXPECT_EQ(self->updates, 1);
    engine.Frame();
    EXPECT_EQ(self->updates, 1);

    hl::Destroy(child);
    EXPECT_EQ(hl::FindObjectsOfType<Group>().size(), 1u);
    EXPECT_FALSE(parent->GetComponentInChildren<Recorder>(true) == nullptr);
    EXPECT_EQ(parent->GetComponentsInChildren<Recorder>(true).size(), 1u);
    EXPECT_EQ(child->GetComponentInParent<Group>(true), parentGroup);  // its own is skipped
}

TEST_F(DestroyTest, OnDestroyCountsSkipEverythingBeingDestroyed) {
    auto third = hl::CreateObject("Third");
    third->AddComponent<Group>();
    hl::Destroy(child);
    engine.Frame();
    // Three groups exist and one goes, leaving 2.
    EXPECT_THAT(Only("remaining"), ElementsAre("remaining 2"));
    hl::Destroy(parent);
    hl::Destroy(third);
    engine.Frame();
    // Parent and third are both marked before the frame, so each of them counts 0; the first to go
    // does not still see the other as 1.
    EXPECT_THAT(Only("remaining"), ElementsAre("remaining 2", "remaining 0", "remaining 0"));
}

TEST_F(DestroyTest, ReferencesReadAsNoneButFieldsStaySafeUntilUnload) {
    childRecorder->label = "before";
    hl::Destroy(parent);
    engine.RunFrames(2);
    EXPECT_FALSE(childRecorder);
    EXPECT_TRUE(childRecorder == nullptr);
    // The reference tests false, yet access through it still reaches the component's memory, so
    // code that is midway through using a destroyed component keeps working until the unload.
    EXPECT_EQ(childRecorder->label, "before");
    childRecorder->label = "after";
    EXPECT_EQ(childRecorder->label, "after");
    EXPECT_EQ(childRecorder->GetGameObject().GetName(), "Child");

    engine.GetScene().Unload();
    EXPECT_FALSE(childRecorder);
    EXPECT_EQ(childRecorder.Get(), nullptr);
    // After the unload, access throws just as it does through a reference that was never set.
    EXPECT_THROW((void)childRecorder->label, hl::NullReferenceError);
    hl::Ref<Recorder> empty;
    EXPECT_THROW((void)empty->label, hl::NullReferenceError);
}

TEST_F(DestroyTest, WatchExpiresAtTheCall) {
    const hl::LifeWatch objectWatch = child->Watch();
    const hl::LifeWatch componentWatch = childRecorder->Watch();
    // The watches belong to the child, so destroying its parent must expire them too, without a
    // frame in between.
    hl::Destroy(parent);
    EXPECT_FALSE(objectWatch.IsAlive());
    EXPECT_FALSE(componentWatch.IsAlive());
}

TEST_F(DestroyTest, DelayedDestroyWaitsGameTime) {
    hl::Destroy(child, 0.5f);
    // 29 frames of 1/60 s make about 0.483 s, just short of the delay.
    engine.RunFrames(29);
    EXPECT_TRUE(child);
    // With game time stopped, ten more frames add nothing to the wait. If the delay ran on real
    // time, the child would be gone here.
    hl::Time::SetTimeScale(0.0f);
    engine.RunFrames(10);
    EXPECT_TRUE(child);
    hl::Time::SetTimeScale(1.0f);
    const hl::LifeWatch watch = child->Watch();
    engine.Frame();  // 30 frames of 1/60 s
    EXPECT_FALSE(child);
    EXPECT_FALSE(watch.IsAlive());
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:Child"));
    EXPECT_TRUE(parent);
}

TEST_F(DestroyTest, ComponentAloneLeavesItsObject) {
    hl::Destroy(childRecorder);
    EXPECT_FALSE(child->GetComponent<Recorder>());
    engine.Frame();
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:Child"));
    EXPECT_TRUE(child);
    // The Group is what remains on the child.
    EXPECT_EQ(child->GetComponents<hl::Component>().size(), 1u);
}

TEST_F(DestroyTest, DestroyedChildLeavesItsParentKeepingItsWorldPose) {
    parent->GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    child->GetTransform().SetLocalPosition({1.0f, 0.0f, 0.0f});
    hl::Destroy(child);
    engine.Frame();
    EXPECT_EQ(parent->GetTransform().GetChildCount(), 0);
    // The local offset of 1 under a parent at 10 becomes a world position of 11, which must
    // survive leaving the parent.
    EXPECT_FLOAT_EQ(child->GetTransform().GetPosition().x, 11.0f);
}

TEST_F(DestroyTest, ChildAddedAfterTheCallGoesWithTheParent) {
    hl::Destroy(parent);
    auto late = hl::CreateObject("Late");
    late->AddComponent<Recorder>();
    // The new object joins a parent that is already marked, so the set to destroy has to be
    // gathered at the end of the frame and not only at the call.
    late->GetTransform().SetParent(&parent->GetTransform());
    engine.Frame();
    EXPECT_FALSE(late);
    EXPECT_THAT(Only("OnDestroy"), ElementsAre("OnDestroy:Parent", "OnDestroy:Child", "OnDestroy:Late"));
}

}  // namespace
