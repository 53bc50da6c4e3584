#include "engine/physics/ColliderPointerSystem.h"

#include "engine/graphics/Camera.h"
#include "engine/input/InputState.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/PointerDispatch.h"
#include "engine/scene/Scene.h"

namespace hl {

void ColliderPointerSystem::ReadCastInput(Scene& scene, const glm::vec2& screenPoint, CastInput& input) {
    const Ref<Camera> camera = Camera::Main();
    input.camera = camera.Get();
    input.view = camera ? camera->View() : CameraView();
    input.point = screenPoint;
    input.targets.clear();
    if (!camera) {
        return;
    }
    for (const BoxCollider* collider : _on.Of(scene)) {
        if (collider->GetGameObject().GetLayer() != kIgnorePointerLayer) {
            input.targets.push_back({collider, collider->WorldBounds().version});
        }
    }
}

// The object of the nearest collider that is on, not on the layer that
// pointer rays ignore, and that the main camera's ray through `screenPoint`
// enters within the camera's clip range; none without a main camera. Equal
// distances go to the collider made first.
Ref<GameObject> ColliderPointerSystem::ColliderUnderPoint(Scene& scene, const glm::vec2& screenPoint) {
    ReadCastInput(scene, screenPoint, _now);
    const bool sameRay =
        _hasLast && _now.camera == _last.camera && _now.view == _last.view && _now.point == _last.point;
    if (sameRay && _now.targets == _last.targets) {
        return _lastHit;  // the same ray through the same boxes
    }
    _now.entries.clear();
    if (_now.camera != nullptr) {
        FindEntries(hl::ScreenPointToRay(_now.view, screenPoint), sameRay);
    }
    std::swap(_now, _last);
    _hasLast = true;
    _lastHit.Reset();
    if (_last.camera == nullptr) {
        return _lastHit;
    }
    float nearest = _last.view.farPlane - _last.view.nearPlane;
    GameObject* hit = nullptr;
    for (std::size_t i = 0; i < _last.targets.size(); ++i) {
        const Entry& entry = _last.entries[i];
        if (entry.enters && entry.distance < nearest) {
            nearest = entry.distance;
            hit = &_last.targets[i].collider->GetGameObject();
        }
    }
    _lastHit = Ref<GameObject>(hit);
    return _lastHit;
}

void ColliderPointerSystem::FindEntries(const Ray& ray, const bool sameRay) {
    for (std::size_t i = 0; i < _now.targets.size(); ++i) {
        const Target& target = _now.targets[i];
        if (sameRay && i < _last.targets.size() && _last.targets[i] == target) {
            _now.entries.push_back(_last.entries[i]);
            continue;
        }
        Entry entry;
        entry.enters = RayEntry(target.collider->WorldBox(), ray, entry.distance);
        _now.entries.push_back(entry);
    }
}

namespace {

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
