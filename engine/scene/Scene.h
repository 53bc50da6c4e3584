#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/scene/ComponentCast.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineRunner.h"

namespace hl {

// Owns the objects and components of one scene, runs their lifecycle and
// their end-of-frame destruction. Destroyed objects keep their storage
// (so fields stay safe to touch) until the scene is unloaded.
// A scene without a clock is the storage of a template: nothing in it
// wakes or runs. A live scene runs on the clock of the engine that owns it.
class Scene {
public:
    Scene(std::string name, const FrameClock* clock);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& GetName() const { return _name; }
    bool IsLive() const { return _clock != nullptr; }

    Ref<GameObject> CreateObject(std::string name, Transform* parent = nullptr);
    // The same without a reference, for engine code that builds hierarchies.
    GameObject& AddObject(std::string name, Transform* parent = nullptr);

    // Scene-wide lookups in creation order; destroyed components are skipped,
    // and so are inactive objects unless includeInactive. Each type asked
    // for keeps a list of its components, so a lookup reads only those.
    template <class T>
    Ref<T> FindObjectOfType(bool includeInactive = false) const {
        for (Component* c : ComponentsOfType<T>()) {
            if (Visible(*c, includeInactive)) {
                return Ref<T>(ComponentCast<T>(*c));
            }
        }
        return Ref<T>();
    }
    template <class T>
    std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<Ref<T>> found;
        for (Component* c : ComponentsOfType<T>()) {
            if (Visible(*c, includeInactive)) {
                found.emplace_back(ComponentCast<T>(*c));
            }
        }
        return found;
    }

    // Every component that is a T, in creation order, destroyed ones
    // included until the end of the frame; for engine systems. The list
    // grows as components are added: add none while reading it.
    template <class T>
    const std::vector<Component*>& ComponentsOfType() const {
        static const int index = NextTypeListIndex();
        const auto at = static_cast<size_t>(index);
        if (at < _typeLists.size() && _typeLists[at].matches != nullptr) {
            return _typeLists[at].items;
        }
        return MakeTypeList(index, &IsA<T>);
    }

    // A number no other scene of this process has.
    std::uint64_t GetId() const { return _id; }
    // Grows with every change that can change what a lookup by type finds:
    // a component added, switched or destroyed, an object destroyed,
    // (de)activated or re-tagged.
    std::uint64_t GetChangeCount() const { return _changes; }
    void NoteChange() { ++_changes; }

    // Root objects (no parent), in creation order; destroyed ones skipped.
    std::vector<Ref<GameObject>> GetRootObjects() const;
    int GetObjectCount() const;

    // Destroys at the end of the frame (with all children for an object);
    // with a delay, when that much game time has passed. A second call on
    // something already destroyed does nothing.
    void Destroy(Object& target, float delay = 0.0f);

    RoutineRunner& GetRoutines() { return _routines; }

    // While a build scope lives, new components do not wake; Wake() then
    // runs Awake for every new component of the given roots' hierarchies,
    // then OnEnable, and queues their Start.
    class BuildScope {
    public:
        explicit BuildScope(Scene& scene) : _scene(scene) { ++_scene._buildDepth; }
        ~BuildScope() { --_scene._buildDepth; }
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

    private:
        Scene& _scene;
    };
    void Wake(const std::vector<GameObject*>& roots);
    void Wake(GameObject& root);

    // Frame steps, called by the engine in its frame order.
    void RunStarts();
    void RunUpdates();
    void RunDestruction();
    // Destroys everything (OnDisable/OnDestroy run) and frees the storage.
    void Unload();

private:
    friend class GameObject;
    friend class Component;

    static bool Visible(const Component& c, bool includeInactive) {
        return !c.IsDestroyed() && (includeInactive || c.GetGameObject().IsActiveInHierarchy());
    }

    template <class T>
    static bool IsA(Component& c) {
        return ComponentCast<T>(c) != nullptr;
    }
    static int NextTypeListIndex();
    const std::vector<Component*>& MakeTypeList(int index, bool (*matches)(Component&)) const;
    // The type lists a component joins, by its dynamic type.
    const std::vector<int>& TypeListsOf(const Component& component) const;

    // A hierarchy's objects, depth first; its components, object by object in that order.
    static void CollectHierarchy(GameObject& object, std::vector<GameObject*>& out);
    static void CollectComponents(const GameObject& object, std::vector<Component*>& out);
    void Register(Component& component);
    void WakeComponents(const std::vector<Component*>& components);
    // Brings the components of a hierarchy in line with its active state.
    void Sync(GameObject& root);
    void SyncComponent(Component& component);
    void MarkDestroyed(GameObject& object);
    void MarkDestroyed(Component& component);
    void FireDelayedDestroys();
    void FinishDestroyed(std::vector<Component*>& components);
    void Sweep();

    // The components of one type asked for; not built while matches is null.
    struct TypeList {
        bool (*matches)(Component&) = nullptr;
        std::vector<Component*> items;  // creation order
        bool sweepDue = false;          // holds a component destroyed since the last sweep
    };
    // The type lists of one dynamic type; worked out again after a new list.
    struct SlotLists {
        bool known = false;
        std::vector<int> lists;
    };

    struct DelayedDestroy {
        Ref<Object> target;
        double at = 0.0;
    };

    std::string _name;
    const FrameClock* _clock;
    std::vector<std::shared_ptr<GameObject>> _objects;  // creation order
    std::vector<Component*> _components;                // creation order
    std::vector<Component*> _updating;                  // those with an Update, creation order
    mutable std::deque<TypeList> _typeLists;            // by type list index; grows without moving
    mutable std::vector<SlotLists> _slotLists;          // by component type slot
    std::vector<std::shared_ptr<Object>> _graveyard;
    std::vector<GameObject*> _pendingObjects;
    std::vector<Component*> _pendingComponents;
    std::vector<DelayedDestroy> _delayed;
    std::vector<Component*> _startQueue;
    // Room lent to a wake or an end-of-frame destruction for its lists.
    std::vector<Component*> _spareComponents;
    std::vector<GameObject*> _spareObjects;
    int _buildDepth = 0;
    bool _unloading = false;
    bool _sweepDue = false;  // something was destroyed since the last sweep
    // Which lists hold something destroyed since the last sweep.
    bool _sweepUpdating = false;
    bool _sweepStarts = false;
    bool _sweepObjects = false;
    std::uint64_t _id;
    std::uint64_t _changes = 0;
    RoutineRunner _routines;
};

}  // namespace hl
