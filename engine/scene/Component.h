#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"

namespace hl {

class FieldVisitor;
class GameObject;
class Scene;
class Transform;

// Pointer events that a component may handle (see Component::HandlesPointer).
enum class PointerEventType { Down, Up, Enter, Exit, UIDown, UIUp };

struct PointerEventData {
    glm::vec2 position{0.0f};  // screen pixels, origin bottom left
};

// A piece of behaviour on one game object. Write one by deriving, override
// the hooks you need, declare the content fields in Fields(), and register
// the type with ComponentRegistry::Register<T>("Name") so content can use it.
//
// Order: Awake when the object is first active (for a new hierarchy, every
// Awake of it runs before anything else of it); OnEnable after it; Start at
// the beginning of the next per-frame phase, before the first Update; Update
// once per frame; OnDisable/OnDestroy at the end of the frame in which the
// component or its object was destroyed.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;  // defined in GameObject.h
    Scene& GetScene() const;          // defined in GameObject.h

    // A disabled component gets no Start/Update; Awake does not depend on it.
    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableNotified; }

    // The name the type was registered under (or a compiler name).
    std::string GetTypeName() const;
    // A small number for this component's dynamic type (see ComponentCast.h).
    int TypeSlot() const { return _typeSlot >= 0 ? _typeSlot : FindTypeSlot(); }

    // A new component of the same type, with constructor values and the
    // same enabled flag; not attached. Copies use it.
    std::shared_ptr<Component> MakeBlankCopy() const;

    // Lookups on this component's object (defined in GameObject.h).
    template <class T>
    Ref<T> GetComponent() const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const;
    template <class T>
    Ref<T> GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    Ref<T> GetComponentInParent(bool includeInactive = false) const;

    // Runs a routine owned by this component; see Routine.h.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Hooks.
    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDestroy() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}

    // Collider pointer events, sent by the physics layer.
    virtual void OnPointerDown() {}
    virtual void OnPointerUp() {}
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    // Trigger contacts; `other` is the other collider component.
    virtual void OnTriggerEnter(Component& other) { (void)other; }
    virtual void OnTriggerExit(Component& other) { (void)other; }
    // UI pointer events, sent by the UI layer.
    virtual void OnUIPointerDown(const PointerEventData& event) { (void)event; }
    virtual void OnUIPointerUp(const PointerEventData& event) { (void)event; }

    // Whether this component handles a pointer event; an event nobody handles
    // on the hit object goes to the nearest ancestor that does.
    virtual bool HandlesPointer(PointerEventType type) const {
        (void)type;
        return false;
    }

    // The content fields, declared once: used by the loader and by copies.
    virtual void Fields(FieldVisitor& visitor) { (void)visitor; }

private:
    friend class GameObject;
    friend class Scene;
    template <class T>
    friend std::shared_ptr<Component> MakeComponent();

    int FindTypeSlot() const;

    // The flags first: they share the object's first bytes with what
    // every frame's update pass reads anyway.
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    bool _startQueued = false;
    bool _enableNotified = false;
    bool _gone = false;      // OnDisable/OnDestroy have run
    bool _hasUpdate = true;  // the scene calls Update on it
    GameObject* _gameObject = nullptr;
    mutable int _typeSlot = -1;
    std::shared_ptr<Component> (*_factory)() = nullptr;
    const std::string* _typeName = nullptr;
};

// The name content knows type T by: the component registry sets it, and an
// unregistered type keeps its compiler name.
template <class T>
std::string& ComponentTypeName() {
    static std::string name = typeid(T).name();
    return name;
}

// Whether T, or a class between it and Component, declares Update; the
// scene's update pass skips the rest.
template <class T>
constexpr bool DeclaresUpdate() {
    return !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
}

// The small number of a component type (see ComponentCast.h).
int ComponentTypeSlot(const std::type_info& type);

// Makes a component of type T; used as the copy factory of its instances.
template <class T>
std::shared_ptr<Component> MakeComponent() {
    static const int typeSlot = ComponentTypeSlot(typeid(T));
    std::shared_ptr<Component> component = std::make_shared<T>();
    component->_typeSlot = typeSlot;
    component->_factory = &MakeComponent<T>;
    component->_typeName = &ComponentTypeName<T>();
    component->_hasUpdate = DeclaresUpdate<T>();
    return component;
}

}  // namespace hl

#include "engine/scene/GameObject.h"
