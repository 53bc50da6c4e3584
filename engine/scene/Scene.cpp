/*
 * Takes components through their lifecycle hooks and removes destroyed ones in stages.
 * MarkDestroyed flags them at once, RunDestruction runs the closing hooks at the end of the frame,
 * and Sweep then drops the flagged entries from the lists. Their storage goes to the graveyard and
 * stays there until Unload, so raw pointers held during a pass remain valid. Flags on the
 * component record which hooks it has had, which lets passes overlap or repeat without running
 * Awake, Start or OnDestroy twice. Hooks may create and destroy things, so the start and destroy
 * queues are swapped out before they are worked through.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace hl {

namespace {

// Slack for comparing accumulated frame times with a deadline.
constexpr double kTimeEpsilon = 1e-5;
// Rounds of OnDestroy hooks destroying more, before we call it a loop.
constexpr int kMaxDestroyRounds = 1000;

// Empties `used` and hands its storage back to `list` when that is empty,
// so that a list swapped out for a pass keeps its room for the next one
// (a pass that runs inside another finds the list taken and grows its own).
template <class T>
void Recycle(std::vector<T>& used, std::vector<T>& list) {
    used.clear();
    if (list.empty()) {
        list.swap(used);
    }
}

// Counts up from 1, so no scene gets the id 0.
std::uint64_t NextSceneId() {
    static std::uint64_t next = 0;
    return ++next;
}

}  // namespace

void Scene::CollectHierarchy(GameObject& object, std::vector<GameObject*>& out) {
    out.push_back(&object);
    for (Transform* child : object._transform._children) {
        CollectHierarchy(child->GetGameObject(), out);
    }
}

void Scene::CollectComponents(const GameObject& object, std::vector<Component*>& out) {
    for (const auto& component : object._components) {
        out.push_back(component.get());
    }
    for (const Transform* child : object._transform._children) {
        CollectComponents(child->GetGameObject(), out);
    }
}

Scene::Scene(std::string name, const FrameClock* clock)
    : _name(std::move(name)), _clock(clock), _id(NextSceneId()), _routines(clock) {}

Scene::~Scene() { Unload(); }

Ref<GameObject> Scene::CreateObject(std::string name, Transform* parent) {
    return Ref<GameObject>(&AddObject(std::move(name), parent));
}

GameObject& Scene::AddObject(std::string name, Transform* parent) {
    auto object = std::make_shared<GameObject>(*this, std::move(name));
    GameObject& created = *object;
    // The scene owns the object before SetParent links it, and its place in the list records the
    // creation order.
    _objects.push_back(std::move(object));
    if (parent != nullptr) {
        created.GetTransform().SetParent(parent, false);
    }
    return created;
}

std::vector<Ref<GameObject>> Scene::GetRootObjects() const {
    std::vector<Ref<GameObject>> roots;
    for (const auto& object : _objects) {
        if (!object->IsDestroyed() && object->GetTransform().GetParent() == nullptr) {
            roots.emplace_back(object.get());
        }
    }
    return roots;
}

int Scene::GetObjectCount() const {
    return static_cast<int>(
        std::count_if(_objects.begin(), _objects.end(), [](const auto& o) { return !o->IsDestroyed(); }));
}

void Scene::Register(Component& component) {
    _components.push_back(&component);
    if (component._hasUpdate) {
        _updating.push_back(&component);
    }
    // Only lists already built are joined here; MakeTypeList fills a later one from _components.
    for (const int index : TypeListsOf(component)) {
        _typeLists[static_cast<size_t>(index)].items.push_back(&component);
    }
    NoteChange();
    // A component added to a destroyed object is flagged too. This comes after it has joined the
    // lists, so that the sweep flags cover the lists it is now in.
    if (component.GetGameObject().IsDestroyed()) {
        MarkDestroyed(component);
    }
}

// ---- lists by type ----

int Scene::NextTypeListIndex() {
    // The static in ComponentsOfType calls this once per type, so an index means the same type in
    // every scene. A scene may thus have gaps: if only index 5 was asked for, it holds six
    // entries, five of them with a null matches.
    static int next = 0;
    return next++;
}

const std::vector<Component*>& Scene::MakeTypeList(const int index, bool (*matches)(Component&)) const {
    const auto at = static_cast<size_t>(index);
    if (at >= _typeLists.size()) {
        _typeLists.resize(at + 1);
    }
    TypeList& list = _typeLists[at];
    if (list.matches == nullptr) {
        list.matches = matches;
        list.sweepDue = _sweepDue;  // destroyed components not swept yet join it too
        for (Component* component : _components) {
            if (matches(*component)) {
                list.items.push_back(component);
            }
        }
        // The cached answers were worked out without this list; if they stayed known, new
        // components of a matching type would not join it.
        for (SlotLists& slot : _slotLists) {
            slot.known = false;
        }
    }
    return list.items;
}

// Caches the answer per type slot, so the match functions run for the first component of a dynamic
// type and again only after a new list is built. The returned reference points into _slotLists,
// which a later call may resize: finish with it before calling again.
const std::vector<int>& Scene::TypeListsOf(const Component& component) const {
    const auto at = static_cast<size_t>(component.TypeSlot());
    if (at >= _slotLists.size()) {
        _slotLists.resize(at + 1);
    }
    SlotLists& slot = _slotLists[at];
    if (!slot.known) {
        slot.lists.clear();
        for (size_t i = 0; i < _typeLists.size(); ++i) {
            const TypeList& list = _typeLists[i];
            if (list.matches != nullptr && list.matches(const_cast<Component&>(component))) {
                slot.lists.push_back(static_cast<int>(i));
            }
        }
        slot.known = true;
    }
    return slot.lists;
}

// ---- lifecycle ----

void Scene::Wake(const std::vector<GameObject*>& roots) {
    // A wake refused here is dropped, not queued, so whoever opens a build scope must call Wake
    // after it closes.
    if (!IsLive() || _buildDepth > 0 || _unloading) {
        return;
    }
    std::vector<Component*> components;
    components.swap(_spareComponents);
    for (GameObject* root : roots) {
        CollectComponents(*root, components);
    }
    WakeComponents(components);
    Recycle(components, _spareComponents);
}

void Scene::Wake(GameObject& root) {
    if (!IsLive() || _buildDepth > 0 || _unloading) {
        return;
    }
    std::vector<Component*> components;
    components.swap(_spareComponents);
    // Collected in full before any hook runs, because an Awake that adds components or children
    // would disturb a walk over the live lists.
    CollectComponents(root, components);
    WakeComponents(components);
    Recycle(components, _spareComponents);
}

void Scene::WakeComponents(const std::vector<Component*>& components) {
    // Every creation step first, then the enable steps.
    for (Component* component : components) {
        const GameObject& object = component->GetGameObject();
        if (!component->_awoken && !component->IsDestroyed() && object.IsActiveInHierarchy()) {
            // Set before the call, so that a wake nested inside Awake does not run it a second
            // time.
            component->_awoken = true;
            component->Awake();
        }
    }
    // SyncComponent checks every condition afresh, since an Awake above may have disabled,
    // deactivated or destroyed a component further down the list.
    for (Component* component : components) {
        SyncComponent(*component);
    }
}

void Scene::Sync(GameObject& root) { Wake(root); }

// Compares the state a component should be in with the one it was last told about, so hooks run
// only on a change and a repeated call does nothing. A destroyed component is left alone here;
// FinishDestroyed gives it its OnDisable.
void Scene::SyncComponent(Component& component) {
    if (!IsLive() || _buildDepth > 0 || _unloading || component.IsDestroyed()) {
        return;
    }
    const GameObject& object = component.GetGameObject();
    if (!component._awoken && object.IsActiveInHierarchy()) {
        component._awoken = true;
        component.Awake();
    }
    // Worked out after Awake, which may itself have changed any of these conditions.
    const bool enabled =
        component._awoken && component._enabled && !component.IsDestroyed() && object.IsActiveInHierarchy();
    if (enabled == component._enableNotified) {
        return;
    }
    // Stored before the hook runs, so a nested sync compares with the new state.
    component._enableNotified = enabled;
    if (enabled) {
        // Switching a started component off and on again gives OnDisable and OnEnable, but no
        // second Start.
        if (!component._started && !component._startQueued) {
            component._startQueued = true;
            _startQueue.push_back(&component);
        }
        component.OnEnable();
    } else {
        component.OnDisable();
    }
}

void Scene::RunStarts() {
    std::vector<Component*> queue;
    // Components enabled by a Start below land in the emptied _startQueue and start with the next
    // call.
    queue.swap(_startQueue);
    for (Component* component : queue) {
        component->_startQueued = false;
        // One that was disabled before its turn leaves the queue with _started still false, so its
        // next enabling queues it again.
        if (component->_started || component->IsDestroyed() || !component->_enableNotified) {
            continue;
        }
        component->_started = true;
        component->Start();
    }
    Recycle(queue, _startQueue);
}

void Scene::RunUpdates() {
    // Index loop: updates may create components (they update from next frame).
    const size_t count = _updating.size();
    for (size_t i = 0; i < count; ++i) {
        Component* component = _updating[i];
        // A component enabled after this frame's RunStarts has no Start yet, so its updates wait
        // for the next one.
        if (component->_started && component->_enableNotified && !component->IsDestroyed()) {
            component->Update();
        }
    }
}

// ---- destruction ----

void Scene::Destroy(Object& target, float delay) {
    if (!IsLive()) {
        throw std::logic_error("Destroy: objects of a template cannot be destroyed");
    }
    if (target.IsDestroyed()) {
        return;
    }
    // The deadline is a point in game time: a delay of 2 asked for at time 10 falls due at 12.
    // Until then the target is not flagged and goes on running.
    if (delay > 0.0f) {
        _delayed.push_back({Ref<Object>(&target), _clock->time + delay});
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(&target)) {
        // Flagging at once makes references test false and updates skip the object; the hooks and
        // the removal wait for RunDestruction.
        MarkDestroyed(*object);
        _pendingObjects.push_back(object);
    } else if (auto* component = dynamic_cast<Component*>(&target)) {
        MarkDestroyed(*component);
        _pendingComponents.push_back(component);
    }
}

void Scene::MarkDestroyed(GameObject& object) {
    if (!object.IsDestroyed()) {
        object.Object::MarkDestroyed();
        _sweepDue = true;
        _sweepObjects = true;
        NoteChange();
    }
    // The walk goes on even if the object was flagged before, so a repeated call reaches
    // components and children added in between.
    for (const auto& component : object._components) {
        MarkDestroyed(*component);
    }
    for (Transform* child : object._transform._children) {
        MarkDestroyed(child->GetGameObject());
    }
}

void Scene::MarkDestroyed(Component& component) {
    if (!component.IsDestroyed()) {
        component.Object::MarkDestroyed();
        _sweepDue = true;
        NoteChange();
        if (_unloading) {
            return;  // every list goes
        }
        // Only the lists that hold it need a sweep.
        if (component._hasUpdate) {
            _sweepUpdating = true;
        }
        if (component._startQueued) {
            _sweepStarts = true;
        }
        for (const int index : TypeListsOf(component)) {
            _typeLists[static_cast<size_t>(index)].sweepDue = true;
        }
    }
}

void Scene::FireDelayedDestroys() {
    if (_delayed.empty()) {
        return;
    }
    const double now = _clock->time;
    // Most frames nothing is due: the list then stays as it is. An entry
    // whose target went meanwhile leaves with the next due one.
    const auto due = [now](const DelayedDestroy& entry) { return now + kTimeEpsilon >= entry.at; };
    if (std::none_of(_delayed.begin(), _delayed.end(), due)) {
        return;
    }
    // The due ones leave the list, the waiting ones keep their order.
    std::vector<DelayedDestroy> fired;
    size_t kept = 0;
    for (size_t i = 0; i < _delayed.size(); ++i) {
        DelayedDestroy& entry = _delayed[i];
        if (!entry.target) {
            continue;
        }
        if (due(entry)) {
            fired.push_back(std::move(entry));
            continue;
        }
        // With entries waiting, due, waiting, the third moves to index 1 and the list shrinks to
        // two.
        if (kept != i) {
            _delayed[kept] = std::move(entry);
        }
        ++kept;
    }
    _delayed.resize(kept);
    for (DelayedDestroy& entry : fired) {
        // An entry fired just before may have destroyed this target, for example as a child of its
        // own target.
        if (entry.target) {
            Destroy(*entry.target.Get());
        }
    }
}

// Gives the closing hooks at most once: _gone is set first, so a component listed both by itself
// and with its object is passed over the second time. OnDisable runs only if the component was
// last told it is enabled, and OnDestroy only if it had its Awake.
void Scene::FinishDestroyed(std::vector<Component*>& components) {
    for (Component* component : components) {
        if (component->_gone) {
            continue;
        }
        component->_gone = true;
        if (component->_enableNotified) {
            component->_enableNotified = false;
            component->OnDisable();
        }
        if (component->_awoken) {
            component->OnDestroy();
        }
    }
}

// Works in rounds: what the hooks of one round destroy is pending for the next. If the OnDestroy
// of A destroys B, the first round finishes A and the second B. The lists are swept once, after
// the last round.
void Scene::RunDestruction() {
    FireDelayedDestroys();
    int rounds = 0;
    std::vector<GameObject*> objects;
    std::vector<Component*> components;
    std::vector<GameObject*> hierarchy;
    std::vector<Component*> finishing;
    hierarchy.swap(_spareObjects);
    finishing.swap(_spareComponents);
    while (!_pendingObjects.empty() || !_pendingComponents.empty()) {
        // A thousand rounds may run; the next one throws, so that hooks that keep destroying new
        // things cannot hang the frame.
        if (++rounds > kMaxDestroyRounds) {
            throw std::logic_error("end-of-frame destruction does not settle: OnDestroy keeps destroying");
        }
        objects.clear();
        components.clear();
        objects.swap(_pendingObjects);
        components.swap(_pendingComponents);

        hierarchy.clear();
        for (GameObject* root : objects) {
            MarkDestroyed(*root);  // children added since the call go too
            CollectHierarchy(*root, hierarchy);
        }
        // Components destroyed on their own get their hooks ahead of those that go with an object.
        finishing.assign(components.begin(), components.end());
        for (GameObject* object : hierarchy) {
            for (const auto& component : object->_components) {
                finishing.push_back(component.get());
            }
        }
        FinishDestroyed(finishing);

        // A destroyed root leaves its parent, keeping its world pose.
        for (GameObject* root : objects) {
            Transform& transform = root->GetTransform();
            Transform* parent = transform.GetParent();
            // Below a destroyed parent the link stays, and the subtree goes as a whole.
            if (parent != nullptr && !parent->GetGameObject().IsDestroyed()) {
                // The world pose has to be read while the parent is still linked. Without a
                // parent, local values are world values: under an unrotated, unscaled parent at x
                // 5, a local x of 1 becomes 6.
                const glm::vec3 position = transform.GetPosition();
                const glm::quat rotation = transform.GetRotation();
                const glm::vec3 scale = transform.GetLossyScale();
                transform.Detach();
                transform._localPosition = position;
                transform._localRotation = rotation;
                transform._localScale = scale;
                transform.Touch();
            }
        }
        // A component destroyed on its own leaves its live object.
        for (Component* component : components) {
            GameObject& object = component->GetGameObject();
            // A destroyed object keeps its components and takes them to the graveyard with it.
            if (object.IsDestroyed()) {
                continue;
            }
            auto& list = object._components;
            const auto found =
                std::find_if(list.begin(), list.end(), [component](const auto& c) { return c.get() == component; });
            if (found != list.end()) {
                // Ownership moves to the graveyard before the slot is erased; erasing it first
                // could free a component that references still reach.
                _graveyard.push_back(std::move(*found));
                list.erase(found);
            }
        }
    }
    Recycle(objects, _pendingObjects);
    Recycle(components, _pendingComponents);
    Recycle(hierarchy, _spareObjects);
    Recycle(finishing, _spareComponents);
    // Needed even if nothing was pending, since Register can flag a component without queueing it.
    Sweep();
}

void Scene::Sweep() {
    if (!_sweepDue) {
        return;
    }
    _sweepDue = false;
    const auto destroyed = [](const Component* c) { return c->IsDestroyed(); };
    std::erase_if(_components, destroyed);
    if (_sweepUpdating) {
        _sweepUpdating = false;
        std::erase_if(_updating, destroyed);
    }
    if (_sweepStarts) {
        _sweepStarts = false;
        std::erase_if(_startQueue, destroyed);
    }
    for (TypeList& list : _typeLists) {
        if (list.sweepDue) {
            list.sweepDue = false;
            std::erase_if(list.items, destroyed);
        }
    }
    // If only single components were destroyed, the object list needs no pass.
    if (!_sweepObjects) {
        return;
    }
    _sweepObjects = false;
    // The destroyed objects go to the graveyard in creation order; the rest keep theirs.
    size_t kept = 0;
    // Live objects at the front are already in place.
    while (kept < _objects.size() && !_objects[kept]->IsDestroyed()) {
        ++kept;
    }
    // With live, destroyed, live, destroyed, the loop starts at index 1, moves the object at 2 to
    // 1, and the list ends with two. Slots emptied by a move are not read again: they are
    // overwritten or cut off by the resize.
    for (size_t i = kept; i < _objects.size(); ++i) {
        if (_objects[i]->IsDestroyed()) {
            _graveyard.push_back(std::move(_objects[i]));
            continue;
        }
        if (kept != i) {
            _objects[kept] = std::move(_objects[i]);
        }
        ++kept;
    }
    _objects.resize(kept);
}

void Scene::Unload() {
    if (_unloading) {
        return;
    }
    // Never reset, so the destructor's call after an explicit Unload returns at once. It also
    // keeps components created by the hooks below from waking.
    _unloading = true;
    // Everything is flagged before the first hook runs, so no hook sees one part of the scene
    // alive and another destroyed.
    for (const auto& object : _objects) {
        MarkDestroyed(*object);
    }
    // A copy: an OnDestroy may still create objects; they go with the scene.
    std::vector<Component*> components = _components;
    FinishDestroyed(components);
    // Destroying a coroutine frame runs the destructors of its locals, so this comes while the
    // objects they may refer to still have storage.
    _routines.Clear();
    _delayed.clear();
    _startQueue.clear();
    _pendingObjects.clear();
    _pendingComponents.clear();
    _components.clear();
    _updating.clear();
    _typeLists.clear();
    _slotLists.clear();
    // The owners go after the lists of raw pointers into them.
    _objects.clear();
    _graveyard.clear();
}

}  // namespace hl
