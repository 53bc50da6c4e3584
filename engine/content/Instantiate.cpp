/*
 * Copies object trees in two stages: first the objects with blank components, noting each original
 * and its copy in a table, then the components' fields, with references remapped through that
 * table. The split lets a field refer to an object of the tree that is copied later than its own.
 * Both stages run inside a Scene::BuildScope. CopyHierarchy also places its root there and wakes
 * it after the scope ends, while CopyRoots leaves waking to its caller. The Instantiate overloads
 * all end in CopyHierarchy.
 */
#include "engine/content/Instantiate.h"

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/content/Engine.h"
#include "engine/content/FieldCopy.h"
#include "engine/content/Template.h"
#include "engine/scene/Scene.h"

namespace hl {

namespace {

using ComponentPairs = std::vector<std::pair<Component*, Component*>>;

// The lists one copy works with.
struct CopyLists {
    RemapTable remap;
    ComponentPairs components;
    RecordedFields fields;
};

// Lends a copy the lists of the last one, for their room; a copy made
// while another one runs gets new lists.
class BorrowedLists {
public:
    BorrowedLists() { std::swap(lists, Spare()); }
    // Clearing first keeps the vectors' capacity but lets go of the texts, origins and resources,
    // so the spare does not keep them alive between copies.
    ~BorrowedLists() {
        lists.remap.clear();
        lists.components.clear();
        lists.fields.Clear();
        std::swap(lists, Spare());
    }
    BorrowedLists(const BorrowedLists&) = delete;
    BorrowedLists& operator=(const BorrowedLists&) = delete;

    CopyLists lists;

private:
    // One spare serves the whole program without a lock, so copies must not run on two threads at
    // once.
    static CopyLists& Spare() {
        static CopyLists spare;
        return spare;
    }
};

GameObject& CopyObject(Scene& scene, const GameObject& original, Transform* parent, RemapTable& remap,
                       ComponentPairs& components) {
    GameObject& copy = scene.AddObject(original.GetName(), parent);
    copy.SetTag(original.GetTag());
    copy.SetLayer(original.GetLayer());
    const Transform& from = original.GetTransform();
    Transform& to = copy.GetTransform();
    to.SetLocalPosition(from.GetLocalPosition());
    to.SetLocalRotation(from.GetLocalRotation());
    to.SetLocalScale(from.GetLocalScale());
    // Destroyed components and children get no entry, so a reference to one of them is not
    // remapped.
    remap.emplace_back(&original, &copy);

    const std::vector<std::shared_ptr<Component>>& originals = original.GetAllComponents();
    copy.ReserveComponents(originals.size());
    for (const auto& component : originals) {
        if (component->IsDestroyed()) {
            continue;
        }
        std::shared_ptr<Component> blank = component->MakeBlankCopy();
        // Taken before the move, which leaves blank empty.
        Component* added = blank.get();
        copy.AttachComponent(std::move(blank));
        remap.emplace_back(component.get(), added);
        components.emplace_back(component.get(), added);
    }
    for (int i = 0; i < from.GetChildCount(); ++i) {
        const GameObject& child = from.GetChild(i).GetGameObject();
        if (!child.IsDestroyed()) {
            CopyObject(scene, child, &to, remap, components);
        }
    }
    // Set after the components and children are attached; the fields are still blank at this
    // point.
    copy.SetActive(original.IsActiveSelf());
    return copy;
}

// Fills the copies' fields from their originals, references remapped.
void CopyFields(CopyLists& lists) {
    // Remap searches by halves and needs this order, so every object must be in the table by now.
    std::sort(lists.remap.begin(), lists.remap.end());
    FieldRecorder recorder(lists.fields);
    for (const auto& [from, to] : lists.components) {
        // The recorder appends and each new applier starts at entry 0, so the last component's
        // entries must go first.
        lists.fields.Clear();
        from->Fields(recorder);
        FieldApplier applier(lists.fields, lists.remap);
        to->Fields(applier);
    }
}

// Without a parent a current engine is needed; Engine::Current() throws when there is none.
Scene& TargetScene(const InstantiateOptions& options) {
    return options.parent != nullptr ? options.parent->GetGameObject().GetScene() : Engine::Current().GetScene();
}

}  // namespace

Ref<GameObject> CopyHierarchy(Scene& scene, const GameObject& original, const InstantiateOptions& options) {
    if (original.IsDestroyed()) {
        throw std::logic_error("Instantiate: \"" + original.GetName() + "\" is destroyed");
    }
    GameObject* root = nullptr;
    {
        // The inner block closes the build scope and gives the lists back before the root is
        // woken.
        Scene::BuildScope build(scene);
        BorrowedLists borrowed;
        CopyLists& lists = borrowed.lists;
        root = &CopyObject(scene, original, nullptr, lists.remap, lists.components);
        CopyFields(lists);

        const Transform& source = original.GetTransform();
        Transform& transform = root->GetTransform();
        // An original at local x 2 under an unrotated, unscaled parent at x 3 has world x 5: with
        // keepWorldPose the root takes 5 before it is parented, otherwise it keeps the 2 that
        // CopyObject gave it.
        if (options.keepWorldPose) {
            // The root has no parent yet: its local pose is a world pose.
            transform.SetLocalPosition(source.GetPosition());
            transform.SetLocalRotation(source.GetRotation());
            transform.SetLocalScale(source.GetLossyScale());
            transform.SetParent(options.parent, true);
        } else {
            transform.SetParent(options.parent, false);
        }
        // Applied after parenting, so a given position or rotation replaces the one chosen above;
        // either may be given alone.
        if (options.position) {
            transform.SetPosition(*options.position);
        }
        if (options.rotation) {
            transform.SetRotation(*options.rotation);
        }
    }
    scene.Wake(*root);
    return Ref<GameObject>(root);
}

// All roots share one table and are copied before any field is filled, so a reference from one
// root's tree into another's leads to the copy. The result is in the order of the roots.
std::vector<GameObject*> CopyRoots(Scene& scene, const std::vector<GameObject*>& roots) {
    std::vector<GameObject*> copies;
    copies.reserve(roots.size());
    Scene::BuildScope build(scene);
    BorrowedLists borrowed;
    CopyLists& lists = borrowed.lists;
    for (const GameObject* root : roots) {
        copies.push_back(&CopyObject(scene, *root, nullptr, lists.remap, lists.components));
    }
    CopyFields(lists);
    return copies;
}

Ref<GameObject> Instantiate(const GameObject& original, const InstantiateOptions& options) {
    return CopyHierarchy(TargetScene(options), original, options);
}

Ref<GameObject> Instantiate(const Template& original, const InstantiateOptions& options) {
    return CopyHierarchy(TargetScene(options), original.GetRoot(), options);
}

// With no position or rotation given, the pose comes from the template's root.
Ref<GameObject> Instantiate(const Template& original, Transform* parent, bool keepWorldPose) {
    InstantiateOptions options;
    options.parent = parent;
    options.keepWorldPose = keepWorldPose;
    return Instantiate(original, options);
}

// Position and rotation are not relative to the parent, as they are set through the transform's
// non-local setters.
Ref<GameObject> Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent) {
    InstantiateOptions options;
    options.parent = parent;
    options.position = position;
    options.rotation = rotation;
    return Instantiate(original, options);
}

}  // namespace hl
