#include "engine/physics/ColliderPointerSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/PointerDispatch.h"
#include "engine/scene/Scene.h"

namespace hl {

namespace {

// The object of the nearest collider that is on, not on the layer that
// pointer rays ignore, and that the main camera's ray through `screenPoint`
// enters within the camera's clip range; none without a main camera. Equal
// distances go to the collider made first.
Ref<GameObject> ColliderUnderPoint(Scene& scene, const glm::vec2& screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) {
        return Ref<GameObject>();
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    float nearest = camera->farClipPlane - camera->nearClipPlane;
    GameObject* hit = nullptr;
    for (Component* component : scene.ComponentsOfType<BoxCollider>()) {
        const auto* collider = static_cast<const BoxCollider*>(component);
        float distance = 0.0f;
        if (collider->IsOn() && collider->GetGameObject().GetLayer() != kIgnorePointerLayer &&
            RayEntry(collider->WorldBox(), ray, distance) && distance < nearest) {
            nearest = distance;
            hit = &collider->GetGameObject();
        }
    }
    return Ref<GameObject>(hit);
}

// Enter and exit are the crossing of one collider: they go up only through
// objects without a collider of their own, the parts of one body. An object
// with a collider (on or off) would otherwise take a child's collider for its
// own: a group dealt under the deck, entered, would re-enter the deck's box.
bool IsPartOfTheHitBody(const GameObject& parent) { return parent.FindComponent<BoxCollider>() == nullptr; }

}  // namespace

void ColliderPointerSystem::Step(Scene& scene) {
    const glm::vec2 point = _input.PointerPosition();
    PointerEventData data;
    data.position = point;
    const Ref<GameObject> under = ColliderUnderPoint(scene, point);

    // Exit and enter first, so a press lands on an object the pointer has
    // entered and a release off the object comes after its exit.
    const bool stillOver = _hovered && under == _hovered;
    if (!stillOver) {
        const Ref<GameObject> left = _hovered;
        _hovered = under;
        if (left) {
            SendPointerEvent(*left, PointerEventType::Exit, data, IsPartOfTheHitBody);
        }
        if (under) {
            SendPointerEvent(*under, PointerEventType::Enter, data, IsPartOfTheHitBody);
        }
    }

    if (_input.PointerDown()) {
        _pressed = _input.PointerOverUI() ? Ref<GameObject>() : under;
        if (_pressed) {
            SendPointerEvent(*_pressed, PointerEventType::Down, data);
        }
    }
    if (_input.PointerUp()) {
        const Ref<GameObject> pressed = _pressed;
        _pressed.Reset();
        if (pressed) {
            SendPointerEvent(*pressed, PointerEventType::Up, data);
        }
    }
}

}  // namespace hl
