/*
 * Takes a set of cameras through a chain of changes and checks after each one which camera counts
 * as the main one. The steps share their objects and run in order, so each starts from the state
 * the one before it left. Cameras are compared by the name of their object.
 */
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/graphics/Camera.h"
#include "graphics_fixture.h"

namespace {

class MainCameraTest : public test::GraphicsTest {
protected:
    static std::string MainName() {
        const hl::Ref<hl::Camera> camera = hl::Camera::Main();
        return camera ? camera->GetGameObject().GetName() : "none";
    }

    hl::Ref<hl::Camera> MakeCamera(const std::string& name, const std::string& tag, hl::Transform* parent = nullptr) {
        // The tag is set before the component is added, so the camera never exists under another
        // tag.
        const hl::Ref<hl::GameObject> object = hl::CreateObject(name, parent);
        object->SetTag(tag);
        return object->AddComponent<hl::Camera>();
    }
};

// The main camera is asked for many times a frame; every change that can
// make another camera the main one shows at once.
TEST_F(MainCameraTest, FollowsEveryChangeOfTheCameras) {
    Load("Renderers");  // no camera
    const hl::Ref<hl::Camera> side = MakeCamera("Side", "Untagged");
    const hl::Ref<hl::GameObject> rig = hl::CreateObject("Rig");
    const hl::Ref<hl::Camera> main = MakeCamera("Main", "MainCamera", &rig->GetTransform());
    // Filled by one step and destroyed by a later one, so it lives outside the table and the
    // lambdas capture it by reference.
    hl::Ref<hl::Camera> late;

    struct Step {
        const char* change;
        std::function<void()> apply;
        const char* expected;
    };
    // The order carries meaning. Late appears while Main is still tagged, so Main stays the
    // answer; destroying Main hands over to Late before the frame has ended; and with Late gone
    // the untagged Side is the fallback.
    const Step steps[] = {
        {"tagged wins over earlier", [] {}, "Main"},
        {"untagged", [&] { main->GetGameObject().SetTag("Untagged"); }, "Side"},
        {"tagged again", [&] { main->GetGameObject().SetTag("MainCamera"); }, "Main"},
        {"disabled", [&] { main->SetEnabled(false); }, "Side"},
        {"enabled", [&] { main->SetEnabled(true); }, "Main"},
        {"parent inactive", [&] { rig->SetActive(false); }, "Side"},
        {"parent active", [&] { rig->SetActive(true); }, "Main"},
        {"later tagged camera", [&] { late = MakeCamera("Late", "MainCamera"); }, "Main"},
        {"main destroyed", [&] { hl::Destroy(main->GetGameObject()); }, "Late"},
        {"end of frame", [&] { runtime.Frame(); }, "Late"},
        {"late camera component destroyed", [&] { hl::Destroy(late); }, "Side"},
        {"side disabled", [&] { side->SetEnabled(false); }, "none"},
        {"scene with a camera", [&] { Load("Draws"); }, "Camera"},
        {"scene without", [&] { Load("Renderers"); }, "none"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        MainName();  // asked before the change, so that a kept answer would show
        step.apply();
        EXPECT_EQ(MainName(), step.expected);
    }
}

}  // namespace
