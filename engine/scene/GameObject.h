#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"

namespace hl {

class FieldVisitor;
class Scene;

// A node of a scene: a name, a tag, a layer, an active flag, a transform and
// components. Made by Scene::CreateObject, hl::CreateObject or Instantiate.
class GameObject final : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& GetName() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& GetTag() const { return _tag; }
    void SetTag(std::string tag);
    bool CompareTag(std::string_view tag) const { return _tag == tag; }
    int GetLayer() const { return _layer; }
    void SetLayer(int layer) { _layer = layer; }

    // Own flag, and whether it and all its parents are active.
    bool IsActiveSelf() const { return _activeSelf; }
    bool IsActiveInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    // The content fields: name, tag, layer, the transform's pose and the
    // active flag, set last. Defined beside the visitor, in content/.
    void Fields(FieldVisitor& visitor);

    Transform& GetTransform() { return _transform; }
    const Transform& GetTransform() const { return _transform; }
    Scene& GetScene() const { return _scene; }

    // Adds a component; on an active object of a running scene its Awake
    // (and OnEnable) run before this returns.
    template <class T>
    Ref<T> AddComponent() {
        std::shared_ptr<Component> component = MakeComponent<T>();
        T* typed = static_cast<T*>(component.get());
        AttachComponent(std::move(component));
        return Ref<T>(typed);
    }
    void AttachComponent(std::shared_ptr<Component> component);
    // Room for `count` components in all, for code that adds several at once.
    void ReserveComponents(size_t count) { _components.reserve(count); }

    // Lookups skip destroyed components. "InChildren" searches this object
    // and everything below it depth first; "InParent" this object and its
    // parents. Inactive objects are skipped unless includeInactive.
    template <class T>
    Ref<T> GetComponent() const {
        return Ref<T>(FindComponent<T>());
    }
    // GetComponent as a plain pointer, for engine code that does not keep it.
    template <class T>
    T* FindComponent() const {
        for (const std::shared_ptr<Component>& component : _components) {
            if (!component->IsDestroyed()) {
                if (T* typed = ComponentCast<T>(*component)) {
                    return typed;
                }
            }
        }
        return nullptr;
    }
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> found;
        AppendOwn<T>(found);
        return found;
    }
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const {
        return Ref<T>(FindInChildren<T>(includeInactive));
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        AppendInChildren<T>(found, includeInactive);
        return found;
    }
    // What GetComponentsInChildren finds, as plain pointers into `found`
    // (emptied first): for code that runs every frame and keeps its list.
    template <class T>
    void CollectInChildren(std::vector<T*>& found, bool includeInactive = false) const {
        found.clear();
        AppendInChildren<T>(found, includeInactive);
    }
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const {
        for (const Transform* t = &_transform; t != nullptr; t = t->GetParent()) {
            const GameObject& object = t->GetGameObject();
            if (!includeInactive && !object.IsActiveInHierarchy()) {
                continue;
            }
            if (T* typed = object.FindComponent<T>()) {
                return Ref<T>(typed);
            }
        }
        return Ref<T>();
    }

    // Every component, destroyed ones included; for engine systems.
    const std::vector<std::shared_ptr<Component>>& GetAllComponents() const { return _components; }

private:
    friend class Scene;
    friend class Transform;

    // Recomputes the hierarchy's active state after a change of it.
    void RefreshActive();
    void PropagateActive(bool parentActive);

    // The walks behind the lookups; `found` holds T* or Ref<T>.
    template <class T, class Found>
    void AppendOwn(std::vector<Found>& found) const {
        for (const auto& component : _components) {
            if (!component->IsDestroyed()) {
                if (T* typed = ComponentCast<T>(*component)) {
                    found.emplace_back(typed);
                }
            }
        }
    }
    template <class T, class Found>
    void AppendInChildren(std::vector<Found>& found, bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return;
        }
        AppendOwn<T>(found);
        for (const Transform* child : _transform._children) {
            child->GetGameObject().AppendInChildren<T>(found, includeInactive);
        }
    }
    template <class T>
    T* FindInChildren(bool includeInactive) const {
        if (!includeInactive && !_activeInHierarchy) {
            return nullptr;
        }
        if (T* own = FindComponent<T>()) {
            return own;
        }
        for (const Transform* child : _transform._children) {
            if (T* found = child->GetGameObject().FindInChildren<T>(includeInactive)) {
                return found;
            }
        }
        return nullptr;
    }

    Scene& _scene;
    std::string _name;
    std::string _tag = "Untagged";
    int _layer = 0;
    bool _activeSelf = true;
    bool _activeInHierarchy = true;
    Transform _transform{*this};
    std::vector<std::shared_ptr<Component>> _components;
};

inline Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }
inline Scene& Component::GetScene() const { return _gameObject->GetScene(); }

template <class T>
Ref<T> Component::GetComponent() const {
    return _gameObject->GetComponent<T>();
}
template <class T>
std::vector<Ref<T>> Component::GetComponents() const {
    return _gameObject->GetComponents<T>();
}
template <class T>
Ref<T> Component::GetComponentInChildren(bool includeInactive) const {
    return _gameObject->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<Ref<T>> Component::GetComponentsInChildren(bool includeInactive) const {
    return _gameObject->GetComponentsInChildren<T>(includeInactive);
}
template <class T>
Ref<T> Component::GetComponentInParent(bool includeInactive) const {
    return _gameObject->GetComponentInParent<T>(includeInactive);
}

}  // namespace hl
