#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "engine/physics/Physics.h"
#include "physics_fixture.h"

using physicstest::Events;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The Pointer scene, seen by a camera at z = -10 looking along +z: "Near", a
// trigger at the origin, stands in front of the wide "Far"; "Handle" has no
// handler and reports to its parent "Holder"; "PickyHandle" takes only the
// press itself; "Part" (press only) hangs below "Body" through the bare
// "Joint", and both Part and Body have colliders of their own; "Off"
// (collider off) stands in front of "Wall".
class PhysicsPointer : public physicstest::PhysicsTest {
protected:
    void SetUp() override {
        PhysicsTest::SetUp();
        engine().LoadSceneNow("Pointer");
        Run();
        empty = ScreenOf(glm::vec3(2.5f, 2.0f, 0.0f));
        besideNear = ScreenOf(glm::vec3(1.0f, 0.0f, 0.0f));
    }

    static glm::vec2 ScreenOf(const glm::vec3& world) {
        return glm::vec2(hl::Camera::Main()->WorldToScreenPoint(world));
    }
    glm::vec2 ScreenOf(const std::string& name) { return ScreenOf(Find(name)->GetTransform().GetPosition()); }
    hl::GameObject* Find(const std::string& name) {
        for (const hl::Ref<hl::BoxCollider>& collider : scene().FindObjectsOfType<hl::BoxCollider>(true)) {
            if (collider->GetGameObject().GetName() == name) {
                return &collider->GetGameObject();
            }
        }
        return nullptr;
    }
    hl::BoxCollider& ColliderOf(const std::string& name) { return *Find(name)->GetComponent<hl::BoxCollider>(); }

    // Runs the pointer script queued so far; the events it raised.
    std::vector<std::string> Play() {
        Events().clear();
        while (!runtime.GetPointer().IsDone()) {
            runtime.Frame();
        }
        return Events();
    }

    hl::ScriptedPointer& pointer() { return runtime.GetPointer(); }

    glm::vec2 empty{0.0f};       // nothing there
    glm::vec2 besideNear{0.0f};  // only Far behind it
};

TEST_F(PhysicsPointer, ClickOnACollider) {
    pointer().PressAt(ScreenOf("Near"));
    EXPECT_THAT(Play(), ElementsAre("enter Near", "down Near"));
    pointer().Release();
    EXPECT_THAT(Play(), ElementsAre("up Near"));
    pointer().MoveTo(empty);
    EXPECT_THAT(Play(), ElementsAre("exit Near"));
}

TEST_F(PhysicsPointer, ReleaseOutsideTheColliderGoesToThePressedObject) {
    pointer().PressAt(ScreenOf("Near"));
    pointer().MoveTo(empty);
    pointer().Wait(2);
    pointer().Release();
    EXPECT_THAT(Play(), ElementsAre("enter Near", "down Near", "exit Near", "up Near"));
}

TEST_F(PhysicsPointer, EnterAndExitFollowThePointerWhileHeld) {
    pointer().PressAt(ScreenOf("Near"));
    pointer().MoveTo(besideNear, 4);
    pointer().Release();
    pointer().MoveTo(empty);
    EXPECT_THAT(Play(), ElementsAre("enter Near", "down Near", "exit Near", "enter Far", "up Near", "exit Far"));
}

TEST_F(PhysicsPointer, TheNearestHitTakesThePress) {
    pointer().Click(ScreenOf("Near"));
    EXPECT_THAT(Play(), ElementsAre("enter Near", "down Near", "up Near"));
    pointer().Click(besideNear);
    EXPECT_THAT(Play(), ElementsAre("exit Near", "enter Far", "down Far", "up Far"));
}

TEST_F(PhysicsPointer, TheIgnoredLayerIsSeenThrough) {
    Find("Near")->SetLayer(hl::kIgnorePointerLayer);
    pointer().Click(ScreenOf("Near"));
    EXPECT_THAT(Play(), ElementsAre("enter Far", "down Far", "up Far"));
}

TEST_F(PhysicsPointer, UnhandledEventsGoToTheNearestAncestorThatHandlesThem) {
    struct Case {
        const char* collider;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"Handle", {"enter Holder", "down Holder", "up Holder", "exit Holder"}},
        {"PickyHandle", {"enter Picky", "down PickyHandle", "up Picky", "exit Picky"}},
        // The release climbs to Body; the crossing of Part's collider is not Body's.
        {"Part", {"down Part", "up Body"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collider);
        pointer().Click(ScreenOf(c.collider));
        pointer().MoveTo(empty);
        EXPECT_EQ(Play(), c.events);
    }
}

// A drag from a collider onto a child's collider leaves the parent: no enter
// comes back from the child, only from the parent's own collider.
TEST_F(PhysicsPointer, EnteringAChildsColliderIsNoEnterOfTheParent) {
    pointer().PressAt(ScreenOf("Body"));
    pointer().MoveTo(ScreenOf("Part"), 3);
    pointer().Wait(2);
    pointer().MoveTo(ScreenOf("Body"), 3);
    pointer().Wait(2);
    pointer().MoveTo(ScreenOf("Part"), 3);
    pointer().Wait(2);
    pointer().Release();
    EXPECT_THAT(Play(), ElementsAre("enter Body", "down Body", "exit Body", "enter Body", "exit Body", "up Body"));
}

TEST_F(PhysicsPointer, APointerOverTheUIPressesNoCollider) {
    bool overUI = true;
    // After the UI layer's own system, as a UI element under the pointer would.
    engine().AddSystem(hl::FramePhase::UIPointer, [&](float) { runtime.GetInput().SetPointerOverUI(overUI); });
    pointer().Click(ScreenOf("Near"));
    EXPECT_THAT(Play(), ElementsAre("enter Near"));

    // Pressed over the UI, released off it: still nothing to release.
    pointer().PressAt(ScreenOf("Near"));
    EXPECT_THAT(Play(), IsEmpty());
    overUI = false;
    pointer().Release();
    EXPECT_THAT(Play(), IsEmpty());

    pointer().Click(ScreenOf("Near"));
    EXPECT_THAT(Play(), ElementsAre("down Near", "up Near"));
}

TEST_F(PhysicsPointer, AColliderSwitchedOffIsNotThere) {
    pointer().Click(ScreenOf("Off"));
    EXPECT_THAT(Play(), ElementsAre("enter Wall", "down Wall", "up Wall"));

    ColliderOf("Off").SetEnabled(true);
    EXPECT_THAT(Run(), ElementsAre("exit Wall", "enter Off"));
    ColliderOf("Off").SetEnabled(false);
    EXPECT_THAT(Run(), ElementsAre("exit Off", "enter Wall"));
    // Nor is one on an inactive object, which hears nothing more.
    Find("Wall")->SetActive(false);
    pointer().Click(ScreenOf("Off"));
    EXPECT_THAT(Play(), IsEmpty());
}

TEST_F(PhysicsPointer, ThePressedObjectGetsItsReleaseEvenWithItsColliderOff) {
    pointer().PressAt(ScreenOf("Near"));
    Play();
    ColliderOf("Near").SetEnabled(false);
    pointer().Release();
    // The pointer now meets Far behind it.
    EXPECT_THAT(Play(), ElementsAre("exit Near", "enter Far", "up Near"));
}

TEST_F(PhysicsPointer, APressedObjectDestroyedBeforeTheReleaseGetsNothing) {
    pointer().PressAt(ScreenOf("Near"));
    Play();
    hl::Destroy(*Find("Near"));
    pointer().Release();
    pointer().Wait(2);
    EXPECT_THAT(Play(), ElementsAre("enter Far"));
}

struct StillPointerCase {
    const char* name;
    void (*apply)(hl::GameObject& near);
    void (*undo)(hl::GameObject& near);
};

// The pointer stands still over Near; what changes under it shows at once.
TEST_F(PhysicsPointer, AStillPointerSeesWhatChangesUnderIt) {
    const StillPointerCase cases[] = {
        {"collider moved",
         [](hl::GameObject& n) {
             n.GetTransform().SetPosition({3, 0, 0});
         },
         [](hl::GameObject& n) {
             n.GetTransform().SetPosition({0, 0, 0});
         }},
        {"box centre moved",
         [](hl::GameObject& n) {
             n.GetComponent<hl::BoxCollider>()->center = {3, 0, 0};
         },
         [](hl::GameObject& n) {
             n.GetComponent<hl::BoxCollider>()->center = {0, 0, 0};
         }},
        {"layer ignored", [](hl::GameObject& n) { n.SetLayer(hl::kIgnorePointerLayer); },
         [](hl::GameObject& n) { n.SetLayer(0); }},
        {"camera moved",
         [](hl::GameObject&) {
             hl::Camera::Main()->GetTransform().SetPosition({1, 0, -10});
         },
         [](hl::GameObject&) {
             hl::Camera::Main()->GetTransform().SetPosition({0, 0, -10});
         }},
        {"near clip plane past it", [](hl::GameObject&) { hl::Camera::Main()->nearClipPlane = 12.0f; },
         [](hl::GameObject&) { hl::Camera::Main()->nearClipPlane = 0.3f; }},
    };
    pointer().MoveTo(ScreenOf("Near"));
    ASSERT_THAT(Play(), ElementsAre("enter Near"));
    for (const StillPointerCase& c : cases) {
        SCOPED_TRACE(c.name);
        c.apply(*Find("Near"));
        EXPECT_THAT(Run(), ElementsAre("exit Near", "enter Far"));
        EXPECT_THAT(Run(2), IsEmpty());
        c.undo(*Find("Near"));
        EXPECT_THAT(Run(), ElementsAre("exit Far", "enter Near"));
    }
}

TEST_F(PhysicsPointer, NothingIsHitWithoutAMainCamera) {
    const glm::vec2 center = ScreenOf("Near");
    hl::Destroy(*hl::Camera::Main());
    Run();
    pointer().Click(center);
    EXPECT_THAT(Play(), IsEmpty());
}

}  // namespace
