#include "engine/ui/UITree.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HorizontalLayoutGroup.h"

namespace hl {

namespace {

bool Live(const Component& component) { return !component.IsDestroyed() && component.IsEnabled(); }

bool Laid(const GameObject& object) { return !object.IsDestroyed() && object.IsActiveInHierarchy(); }

// The active root canvases in draw order, into `canvases`.
void RootCanvases(Scene& scene, std::vector<Canvas*>& canvases) {
    canvases.clear();
    for (Component* component : scene.ComponentsOfType<Canvas>()) {
        auto* canvas = static_cast<Canvas*>(component);
        if (!canvas->IsDestroyed() && canvas->GetGameObject().IsActiveInHierarchy() && canvas->IsEnabled() &&
            canvas->IsRootCanvas()) {
            canvases.push_back(canvas);
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
}

// Whether the layout or the list reads components of this kind.
bool ReadByLayout(Component& component) {
    return ComponentCast<Canvas>(component) != nullptr || ComponentCast<RectTransform>(component) != nullptr ||
           ComponentCast<HorizontalLayoutGroup>(component) != nullptr || ComponentCast<Graphic>(component) != nullptr;
}

// The fields of a root canvas and of a layout group that the layout reads.
constexpr int kCanvasFields = 4;
constexpr int kGroupFields = 6;

void ReadCanvasFields(const Canvas& canvas, float (&fields)[kCanvasFields]) {
    fields[0] = static_cast<float>(canvas.sortingOrder);
    fields[1] = canvas.referenceResolution.x;
    fields[2] = canvas.referenceResolution.y;
    fields[3] = canvas.matchWidthOrHeight;
}

void ReadGroupFields(const HorizontalLayoutGroup& group, float (&fields)[kGroupFields]) {
    fields[0] = group.spacing;
    fields[1] = group.padding.x;
    fields[2] = group.padding.y;
    fields[3] = group.padding.z;
    fields[4] = group.padding.w;
    fields[5] = static_cast<float>(group.childAlignment);
}

UIPlacement PlacementOf(const GameObject& object, const UIFrame& frame) {
    const Transform& transform = object.GetTransform();
    const glm::vec2 point(transform.GetPosition());
    const glm::vec2 scale(transform.GetLossyScale());
    const glm::vec2 a = point - frame.pivot * frame.size * scale;
    const glm::vec2 b = point + (glm::vec2(1.0f) - frame.pivot) * frame.size * scale;
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    UIPlacement placement;
    placement.rect = {low.x, low.y, high.x - low.x, high.y - low.y};
    placement.pivot = glm::vec2(scale.x < 0.0f ? 1.0f - frame.pivot.x : frame.pivot.x,
                                scale.y < 0.0f ? 1.0f - frame.pivot.y : frame.pivot.y);
    placement.rotation = transform.GetEulerAngles().z;
    placement.scale = std::abs(scale.y);
    return placement;
}

// Puts the items from `from` to the end of `list` in place of the `count`
// items at `at`.
template <class T>
void Splice(std::vector<T>& list, const int at, const int count, const std::size_t from) {
    const auto first = list.begin() + at;
    const auto added = static_cast<std::ptrdiff_t>(list.size() - from);
    std::rotate(first, list.begin() + static_cast<std::ptrdiff_t>(from), list.end());
    list.erase(first + added, first + added + count);
}

// Places a rectangle, or a plain object, in its parent's frame and returns
// its own frame.
UIFrame PlaceBelowCanvas(RectTransform* rect, const UIFrame& parent) {
    if (rect != nullptr) {
        rect->PlaceBelowCanvas(parent);
        return {rect->SizeIn(parent.size), rect->GetPivot()};
    }
    return {parent.size, glm::vec2(0.5f)};
}

}  // namespace

void UITree::Layout(Scene& scene) {
    if (!_built || scene.GetId() != _scene || !SameScreenAndFields()) {
        Rebuild(scene);
        return;
    }
    if (scene.GetChangeCount() != _sceneChanges) {
        if (!NoteMemberChanges(scene)) {
            Rebuild(scene);
            return;
        }
        _sceneChanges = scene.GetChangeCount();
    }
    if (!_renewing && Transform::LatestTrackedStamp(TrackKind::UI) == _laidOutAt) {
        return;
    }
    for (int root = 0; root < static_cast<int>(_nodes.size()); root += _nodes[root].size) {
        const Node& node = _nodes[root];
        const Transform& transform = node.object->GetTransform();
        // A root canvas follows the screen, whatever moved above it.
        if (node.renewBelow || transform.ChangedBelow(TrackKind::UI) > _laidOutAt ||
            transform.GetPoseStamp() > _laidOutAt) {
            LayOutChanges(root, UIFrame{glm::vec2(0.0f), glm::vec2(0.5f)}, false);
        }
    }
    _renewing = false;
    // Its own placements included: a layout right after it changes nothing.
    _laidOutAt = Transform::LatestTrackedStamp(TrackKind::UI);
}

const std::vector<UIElement>& UITree::Elements(Scene& scene) {
    Layout(scene);
    const std::uint64_t now = Transform::LatestTrackedStamp(TrackKind::UI);
    if (!_listed) {
        PlaceElements(0, static_cast<int>(_nodes.size()));
    } else {
        if (now != _listedAt) {
            for (int root = 0; root < static_cast<int>(_nodes.size()); root += _nodes[root].size) {
                const Transform& transform = _nodes[root].object->GetTransform();
                if (transform.ChangedBelow(TrackKind::UI) > _listedAt || transform.GetPoseStamp() > _listedAt) {
                    ListChanges(root);
                }
            }
        }
        if (_unlisted) {
            for (int i = 0; i < static_cast<int>(_nodes.size()); ++i) {
                if (!_nodes[i].listed) {
                    PlaceElements(i, i + 1);
                }
            }
        }
    }
    _listed = true;
    _unlisted = false;
    _listedAt = now;
    return _elements;
}

void UITree::Rebuild(Scene& scene) {
    _nodes.clear();
    _parts.clear();
    _elements.clear();
    RootCanvases(scene, _roots);
    for (Canvas* canvas : _roots) {
        Add(canvas->GetGameObject(), UIFrame{glm::vec2(0.0f), glm::vec2(0.5f)});
    }
    Renumber();
    _built = true;
    _scene = scene.GetId();
    _sceneChanges = scene.GetChangeCount();
    _screen = Screen::Size();
    ReadListEnds(scene, _listEnds);
    _laidOutAt = Transform::LatestTrackedStamp(TrackKind::UI);
    _renewing = false;
    _listed = false;
}

// Lays out `object` and everything below it in a parent rectangle of
// `parent`, and notes them down at the ends of the lists.
void UITree::Add(GameObject& object, const UIFrame parent) {
    const int index = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    _nodes[index].object = &object;
    if (!Laid(object)) {
        return;
    }
    Transform& transform = object.GetTransform();
    // From now on a change of its transform, or of one above it, tells the layout.
    transform.TrackOwn(TrackKind::UI);

    Node node;
    node.object = &object;
    node.laidOut = true;
    node.firstPart = static_cast<int>(_parts.size());
    node.firstElement = static_cast<int>(_elements.size());
    Canvas* canvas = nullptr;
    for (const auto& component : object.GetAllComponents()) {
        Canvas* asCanvas = ComponentCast<Canvas>(*component);
        RectTransform* asRect = ComponentCast<RectTransform>(*component);
        HorizontalLayoutGroup* asGroup = ComponentCast<HorizontalLayoutGroup>(*component);
        Graphic* asGraphic = ComponentCast<Graphic>(*component);
        if (asCanvas == nullptr && asRect == nullptr && asGroup == nullptr && asGraphic == nullptr) {
            continue;
        }
        _parts.push_back({component.get(), component->IsDestroyed(), component->IsEnabled()});
        if (component->IsDestroyed()) {
            continue;
        }
        canvas = canvas != nullptr ? canvas : asCanvas;
        node.rect = node.rect != nullptr ? node.rect : asRect;
        node.group = node.group != nullptr ? node.group : asGroup;
        if (asGraphic != nullptr && asGraphic->IsEnabled()) {
            _elements.push_back({&object, asGraphic, UIPlacement{}});
        }
    }
    // Then the others, which tell only whether the object keeps its components.
    node.readCount = static_cast<int>(_parts.size()) - node.firstPart;
    for (const auto& component : object.GetAllComponents()) {
        if (!ReadByLayout(*component)) {
            _parts.push_back({component.get(), false, false});
        }
    }
    node.partCount = static_cast<int>(_parts.size()) - node.firstPart;
    node.elementCount = static_cast<int>(_elements.size()) - node.firstElement;

    if (canvas != nullptr && canvas->IsRootCanvas()) {
        node.canvas = canvas;
        canvas->ApplyToTransform();
        node.frame = {canvas->GetSize(), glm::vec2(0.5f)};
    } else {
        node.frame = PlaceBelowCanvas(node.rect, parent);
    }
    if (node.group != nullptr && Live(*node.group)) {
        node.group->Apply(node.frame);
    }
    node.childCount = transform.GetChildCount();
    _nodes[index] = node;

    for (int i = 0; i < node.childCount; ++i) {
        Add(transform.GetChild(i).GetGameObject(), node.frame);
    }
    _nodes[index].size = static_cast<int>(_nodes.size()) - index;
}

// Takes the hierarchy of node `index` out of the trees.
void UITree::Remove(const int index) {
    const Node node = _nodes[index];
    int partCount = 0;
    int elementCount = 0;
    for (int i = index; i < index + node.size; ++i) {
        partCount += _nodes[i].partCount;
        elementCount += _nodes[i].elementCount;
    }
    for (int i = ParentOf(index); i >= 0; i = ParentOf(i)) {
        _nodes[i].size -= node.size;
    }
    _nodes.erase(_nodes.begin() + index, _nodes.begin() + index + node.size);
    _parts.erase(_parts.begin() + node.firstPart, _parts.begin() + node.firstPart + partCount);
    _elements.erase(_elements.begin() + node.firstElement, _elements.begin() + node.firstElement + elementCount);
    Renumber();
}

// Lays out `object` and everything below it in a parent rectangle of
// `frame`, and puts it in the trees at node `at`, below node `parent`.
void UITree::Insert(const int at, const int parent, GameObject& object, const UIFrame frame) {
    const bool atEnd = at == static_cast<int>(_nodes.size());
    const int partAt = atEnd ? static_cast<int>(_parts.size()) : _nodes[at].firstPart;
    const int elementAt = atEnd ? static_cast<int>(_elements.size()) : _nodes[at].firstElement;
    const std::size_t nodesFrom = _nodes.size();
    const std::size_t partsFrom = _parts.size();
    const std::size_t elementsFrom = _elements.size();
    Add(object, frame);
    const int added = static_cast<int>(_nodes.size() - nodesFrom);
    Splice(_nodes, at, 0, nodesFrom);
    Splice(_parts, partAt, 0, partsFrom);
    Splice(_elements, elementAt, 0, elementsFrom);
    for (int i = parent; i >= 0; i = ParentOf(i)) {
        _nodes[i].size += added;
    }
    Renumber();
    _unlisted = true;
}

// Lays out the hierarchy of node `index` anew, in a parent rectangle of
// `frame`.
void UITree::Replace(const int index, const UIFrame frame) {
    GameObject& object = *_nodes[index].object;
    const int parent = ParentOf(index);
    Remove(index);
    Insert(index, parent, object, frame);
}

// Brings the child nodes of node `index` in line with its transform's
// children when only children were taken away or added at the end; false
// when they changed otherwise.
bool UITree::FollowNewChildren(const int index) {
    const Transform& transform = _nodes[index].object->GetTransform();
    const std::vector<Transform*>& children = transform.GetChildren();
    const int count = static_cast<int>(children.size());
    int kept = 0;
    for (int child = index + 1; child < index + _nodes[index].size; child += _nodes[child].size) {
        const Transform& was = _nodes[child].object->GetTransform();
        if (was.GetParent() != &transform) {
            continue;
        }
        if (kept >= count || children[kept] != &was) {
            return false;
        }
        ++kept;
    }
    for (int child = index + 1; child < index + _nodes[index].size;) {
        if (_nodes[child].object->GetTransform().GetParent() != &transform) {
            Remove(child);
        } else {
            child += _nodes[child].size;
        }
    }
    _nodes[index].childCount = count;
    const UIFrame frame = _nodes[index].frame;
    for (int i = kept; i < count; ++i) {
        Insert(index + _nodes[index].size, index, children[i]->GetGameObject(), frame);
    }
    return true;
}

// Brings the nodes' places in the lists of parts and elements, and the
// groups and fields to watch, in line with the nodes.
void UITree::Renumber() {
    int part = 0;
    int element = 0;
    _groups.clear();
    for (Node& node : _nodes) {
        node.firstPart = part;
        node.firstElement = element;
        part += node.partCount;
        element += node.elementCount;
        if (node.group != nullptr) {
            _groups.push_back(node.group);
        }
    }
    _fields.clear();
    for (const Canvas* canvas : _roots) {
        float fields[kCanvasFields];
        ReadCanvasFields(*canvas, fields);
        _fields.insert(_fields.end(), std::begin(fields), std::end(fields));
    }
    for (const HorizontalLayoutGroup* group : _groups) {
        float fields[kGroupFields];
        ReadGroupFields(*group, fields);
        _fields.insert(_fields.end(), std::begin(fields), std::end(fields));
    }
}

// Whether a node lines up its children: a layout group that is on.
bool UITree::LinesUp(const Node& node) { return node.group != nullptr && Live(*node.group); }

// The node whose hierarchy holds node `index` just below it; -1 for a root.
int UITree::ParentOf(const int index) const {
    for (int i = index - 1; i >= 0; --i) {
        if (i + _nodes[i].size > index) {
            return i;
        }
    }
    return -1;
}

bool UITree::SameScreenAndFields() const {
    if (Screen::Size() != _screen) {
        return false;
    }
    auto at = _fields.begin();
    for (const Canvas* canvas : _roots) {
        float fields[kCanvasFields];
        ReadCanvasFields(*canvas, fields);
        if (!std::equal(std::begin(fields), std::end(fields), at)) {
            return false;
        }
        at += kCanvasFields;
    }
    for (const HorizontalLayoutGroup* group : _groups) {
        float fields[kGroupFields];
        ReadGroupFields(*group, fields);
        if (!std::equal(std::begin(fields), std::end(fields), at)) {
            return false;
        }
        at += kGroupFields;
    }
    return true;
}

// After a change in the scene: marks the hierarchies to lay out anew where
// an object was (de)activated or destroyed, or one of its UI components
// added, switched or destroyed; false when the root canvases changed.
bool UITree::NoteMemberChanges(Scene& scene) {
    RootCanvases(scene, _rootsNow);
    if (_rootsNow != _roots) {
        return false;
    }
    ListEnd ends[kListedTypes];
    ReadListEnds(scene, ends);
    const bool added = !std::equal(std::begin(ends), std::end(ends), std::begin(_listEnds));
    std::copy(std::begin(ends), std::end(ends), std::begin(_listEnds));

    for (int i = 0; i < static_cast<int>(_nodes.size());) {
        const Node& node = _nodes[i];
        if (Laid(*node.object) == node.laidOut && SameParts(node) && (!added || SameComponents(node))) {
            ++i;
            continue;
        }
        // Laid out anew, or taken out when it went; the parent's whole
        // hierarchy when it lines its children up.
        const int parent = ParentOf(i);
        const int renewed = parent >= 0 && LinesUp(_nodes[parent]) ? parent : i;
        _nodes[renewed].renew = true;
        for (int above = renewed; above >= 0; above = ParentOf(above)) {
            _nodes[above].renewBelow = true;
        }
        _renewing = true;
        i += node.size;
    }
    return true;
}

// Whether the components the layout reads are as they were.
bool UITree::SameParts(const Node& node) const {
    for (int i = node.firstPart; i < node.firstPart + node.readCount; ++i) {
        const Part& part = _parts[i];
        if (part.component->IsDestroyed() != part.destroyed || part.component->IsEnabled() != part.enabled) {
            return false;
        }
    }
    return true;
}

// Whether an object still has the components it had.
bool UITree::SameComponents(const Node& node) const {
    if (!node.laidOut) {
        return true;  // not noted down
    }
    const auto& components = node.object->GetAllComponents();
    if (static_cast<int>(components.size()) != node.partCount) {
        return false;
    }
    for (const auto& component : components) {
        bool found = false;
        for (int i = node.firstPart; i < node.firstPart + node.partCount && !found; ++i) {
            found = _parts[i].component == component.get();
        }
        if (!found) {
            return false;
        }
    }
    return true;
}

void UITree::ReadListEnds(Scene& scene, ListEnd (&ends)[kListedTypes]) {
    const std::vector<Component*>* lists[kListedTypes] = {
        &scene.ComponentsOfType<Canvas>(), &scene.ComponentsOfType<RectTransform>(),
        &scene.ComponentsOfType<HorizontalLayoutGroup>(), &scene.ComponentsOfType<Graphic>()};
    for (int i = 0; i < kListedTypes; ++i) {
        ends[i].size = lists[i]->size();
        ends[i].last = lists[i]->empty() ? nullptr : lists[i]->back();
    }
}

// Whether the transform of node `index` has the children it had.
bool UITree::SameChildren(const int index) const {
    const Node& node = _nodes[index];
    const std::vector<Transform*>& children = node.object->GetTransform().GetChildren();
    if (static_cast<int>(children.size()) != node.childCount) {
        return false;
    }
    int i = 0;
    for (int child = index + 1; child < index + node.size; child += _nodes[child].size) {
        if (&children[i]->GetGameObject() != _nodes[child].object) {
            return false;
        }
        ++i;
    }
    return true;
}

// Lays out node `index` again, in a parent rectangle of `parent`, and the
// nodes below it with a change in them or whose parent's frame changed; in
// the others a placement would change nothing.
void UITree::LayOutChanges(const int index, const UIFrame parent, const bool parentChanged) {
    if (_nodes[index].renew) {
        Replace(index, parent);
        return;
    }
    // A layout group lines up whatever children it has now.
    const bool sameChildren = SameChildren(index);
    if (!sameChildren && LinesUp(_nodes[index])) {
        Replace(index, parent);
        return;
    }
    Node& node = _nodes[index];
    node.renewBelow = false;
    Transform& transform = node.object->GetTransform();
    const bool changed = parentChanged || (node.rect != nullptr && node.rect->GetChangedAt() > _laidOutAt);
    const bool moved = transform.GetPoseStamp() > _laidOutAt;
    // The screen is as it was: only a move puts a canvas back. Neither moved
    // nor in a new frame, an element's placement would change nothing.
    if (node.canvas != nullptr) {
        if (moved) {
            node.canvas->ApplyToTransform();
        }
    } else if (changed || moved) {
        node.frame = PlaceBelowCanvas(node.rect, parent);
    }
    if (node.group != nullptr && Live(*node.group) && (changed || transform.ChangedBelow(TrackKind::UI) > _laidOutAt)) {
        node.group->Apply(node.frame);
    }
    if (!sameChildren && !FollowNewChildren(index)) {
        Replace(index, parent);
        return;
    }
    const UIFrame frame = _nodes[index].frame;
    // A child laid out anew may change the number of nodes below this one.
    for (int child = index + 1; child < index + _nodes[index].size; child += _nodes[child].size) {
        const Node& below = _nodes[child];
        if ((below.laidOut || below.renew) &&
            (changed || below.renewBelow || below.object->GetTransform().ChangedBelow(TrackKind::UI) > _laidOutAt)) {
            LayOutChanges(child, frame, changed);
        }
    }
}

// Places again the graphics of node `index` and below it where a transform
// or a rectangle changed since the last list.
void UITree::ListChanges(const int index) {
    const Node& node = _nodes[index];
    const Transform& transform = node.object->GetTransform();
    // A move or a new frame moves everything below it too.
    if (transform.GetPoseStamp() > _listedAt || (node.rect != nullptr && node.rect->GetChangedAt() > _listedAt)) {
        PlaceElements(index, index + node.size);
        return;
    }
    for (int child = index + 1; child < index + node.size; child += _nodes[child].size) {
        const Node& below = _nodes[child];
        if (below.laidOut && below.object->GetTransform().ChangedBelow(TrackKind::UI) > _listedAt) {
            ListChanges(child);
        }
    }
}

void UITree::PlaceElements(const int first, const int end) {
    for (int i = first; i < end; ++i) {
        Node& node = _nodes[i];
        node.listed = true;
        if (node.elementCount == 0) {
            continue;
        }
        const UIPlacement placement = PlacementOf(*node.object, node.frame);
        for (int e = node.firstElement; e < node.firstElement + node.elementCount; ++e) {
            _elements[e].placement = placement;
        }
    }
}

}  // namespace hl
