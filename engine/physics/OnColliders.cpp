/*
 * Hands out one cached list, refilled in place when the scene's id or change count differs from
 * the last read, so a reference returned earlier shows the new contents after a later call.
 */
#include "engine/physics/OnColliders.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace hl {

const std::vector<BoxCollider*>& OnColliders::Of(Scene& scene) {
    if (_read && _scene == scene.GetId() && _changes == scene.GetChangeCount()) {
        return _colliders;
    }
    _colliders.clear();
    for (Component* component : scene.ComponentsOfType<BoxCollider>()) {
        auto* collider = static_cast<BoxCollider*>(component);
        if (collider->IsOn()) {
            _colliders.push_back(collider);
        }
    }
    _scene = scene.GetId();
    _changes = scene.GetChangeCount();
    _read = true;
    return _colliders;
}

}  // namespace hl
