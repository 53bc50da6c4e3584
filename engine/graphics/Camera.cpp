/*
 * Chooses the main camera of the current scene and turns a camera's transform and settings into
 * the view used for projection. Main keeps its last answer together with the scene's id and change
 * count, and searches again when either differs. The point conversions build a new view at each
 * call, so they follow the current transform and screen size.
 */
#include "engine/graphics/Camera.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/World.h"
#include "engine/graphics/Screen.h"

namespace hl {

namespace {

// The tagged pass comes first, so an enabled "MainCamera" wins even when an untagged camera is
// listed before it.
Ref<Camera> FindMain(const Scene& scene) {
    const std::vector<Ref<Camera>> cameras = scene.FindObjectsOfType<Camera>();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->IsEnabled() && camera->GetGameObject().CompareTag("MainCamera")) {
            return camera;
        }
    }
    for (const Ref<Camera>& camera : cameras) {
        if (camera->IsEnabled()) {
            return camera;
        }
    }
    return Ref<Camera>();
}

// The answer of the last search, good while its scene has not changed.
struct MainCache {
    std::uint64_t sceneId = 0;
    std::uint64_t changes = 0;
    Ref<Camera> camera;
};

// Out of the way of the common case: blocks ask for the camera every frame.
MainCache g_main;
// Gives Main an object to refer to when there is no engine.
const Ref<Camera> g_noCamera;

[[gnu::noinline]] void FindMainAgain(const Scene& scene) {
    g_main.camera = FindMain(scene);
    g_main.sceneId = scene.GetId();
    g_main.changes = scene.GetChangeCount();
}

}  // namespace

const Ref<Camera>& Camera::Main() {
    Engine* engine = Engine::TryCurrent();
    if (engine == nullptr) {
        return g_noCamera;
    }
    const Scene& scene = engine->GetScene();
    // A change that affects the choice has to move the scene's change count, or the old answer is
    // returned. Finding no camera is remembered as well.
    if (g_main.sceneId != scene.GetId() || g_main.changes != scene.GetChangeCount()) {
        FindMainAgain(scene);
    }
    return g_main.camera;
}

CameraView Camera::View() const {
    CameraView view;
    view.position = GetTransform().GetPosition();
    view.rotation = GetTransform().GetRotation();
    view.fieldOfView = fieldOfView;
    view.nearPlane = nearClipPlane;
    view.farPlane = farClipPlane;
    view.viewport = glm::vec2(Screen::Size());
    return view;
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const { return WorldToScreen(View(), world); }

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const { return ScreenToWorld(View(), screen); }

void Camera::Fields(FieldVisitor& visitor) {
    visitor.Field("fieldOfView", fieldOfView);
    visitor.Field("nearClipPlane", nearClipPlane);
    visitor.Field("farClipPlane", farClipPlane);
    visitor.Color("backgroundColor", backgroundColor);
}

}  // namespace hl
