/*
 * Keeps an object's cached active state in step with its parents and reports changes to the scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/scene/Scene.h"

namespace hl {

GameObject::GameObject(Scene& scene, std::string name) : _scene(scene), _name(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::SetTag(std::string tag) {
    if (_tag != tag) {
        _tag = std::move(tag);
        _scene.NoteChange();
    }
}

void GameObject::SetActive(bool active) {
    if (_activeSelf == active) {
        return;
    }
    _activeSelf = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = _transform.GetParent();
    const bool parentActive = parent == nullptr || parent->GetGameObject().IsActiveInHierarchy();
    // Nothing below can change when the result stays the same: setting the own flag under an
    // inactive parent gives false again and stops here.
    if ((parentActive && _activeSelf) == _activeInHierarchy) {
        return;
    }
    // The whole subtree has its new flags before the scene syncs it.
    PropagateActive(parentActive);
    _scene.NoteChange();
    _scene.Sync(*this);
}

void GameObject::PropagateActive(bool parentActive) {
    _activeInHierarchy = parentActive && _activeSelf;
    for (Transform* child : _transform._children) {
        child->GetGameObject().PropagateActive(_activeInHierarchy);
    }
}

void GameObject::AttachComponent(std::shared_ptr<Component> component) {
    // Taken before the move below, which leaves `component` empty.
    Component& added = *component;
    // Must precede the scene calls: the component finds its scene through this pointer.
    added._gameObject = this;
    _components.push_back(std::move(component));
    _scene.Register(added);
    _scene.SyncComponent(added);
}

}  // namespace hl
