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
        if (!SameMembers(scene)) {
            Rebuild(scene);
            return;
        }
        _sceneChanges = scene.GetChangeCount();
    }
    if (Transform::LatestTrackedStamp(TrackKind::UI) == _laidOutAt) {
        return;
    }
    for (int root = 0; root < static_cast<int>(_nodes.size()); root = _nodes[root].end) {
        const Transform& transform = _nodes[root].object->GetTransform();
        // A root canvas follows the screen, whatever moved above it.
        if (transform.ChangedBelow(TrackKind::UI) > _laidOutAt || transform.GetPoseStamp() > _laidOutAt) {
            if (!LayOutChanges(root, UIFrame{glm::vec2(0.0f), glm::vec2(0.5f)}, false)) {
                Rebuild(scene);
                return;
            }
        }
    }
    // Its own placements included: a layout right after it changes nothing.
    _laidOutAt = Transform::LatestTrackedStamp(TrackKind::UI);
}

const std::vector<UIElement>& UITree::Elements(Scene& scene) {
    Layout(scene);
    const std::uint64_t now = Transform::LatestTrackedStamp(TrackKind::UI);
    if (!_listed) {
        PlaceElements(0, static_cast<int>(_nodes.size()));
    } else if (now != _listedAt) {
        for (int root = 0; root < static_cast<int>(_nodes.size()); root = _nodes[root].end) {
            const Transform& transform = _nodes[root].object->GetTransform();
            if (transform.ChangedBelow(TrackKind::UI) > _listedAt || transform.GetPoseStamp() > _listedAt) {
                ListChanges(root);
            }
        }
    }
    _listed = true;
    _listedAt = now;
    return _elements;
}

void UITree::Rebuild(Scene& scene) {
    _nodes.clear();
    _parts.clear();
    _elements.clear();
    _groups.clear();
    RootCanvases(scene, _roots);
    for (Canvas* canvas : _roots) {
        Add(canvas->GetGameObject(), UIFrame{glm::vec2(0.0f), glm::vec2(0.5f)});
    }
    _built = true;
    _scene = scene.GetId();
    _sceneChanges = scene.GetChangeCount();
    _screen = Screen::Size();
    ReadFields();
    ReadListEnds(scene, _listEnds);
    _laidOutAt = Transform::LatestTrackedStamp(TrackKind::UI);
    _listed = false;
}

// Lays out `object` and everything below it in a parent rectangle of
// `parent`, and notes them down.
void UITree::Add(GameObject& object, const UIFrame& parent) {
    const int index = static_cast<int>(_nodes.size());
    _nodes.emplace_back();
    _nodes[index].object = &object;
    _nodes[index].end = index + 1;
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
    node.partCount = static_cast<int>(_parts.size()) - node.firstPart;
    node.elementCount = static_cast<int>(_elements.size()) - node.firstElement;

    if (canvas != nullptr && canvas->IsRootCanvas()) {
        node.canvas = canvas;
        canvas->ApplyToTransform();
        node.frame = {canvas->GetSize(), glm::vec2(0.5f)};
    } else {
        node.frame = PlaceBelowCanvas(node.rect, parent);
    }
    if (node.group != nullptr) {
        _groups.push_back(node.group);
        if (Live(*node.group)) {
            node.group->Apply(node.frame);
        }
    }
    node.childCount = transform.GetChildCount();
    node.end = index + 1;
    _nodes[index] = node;

    for (int i = 0; i < node.childCount; ++i) {
        Add(transform.GetChild(i).GetGameObject(), node.frame);
    }
    _nodes[index].end = static_cast<int>(_nodes.size());
}

bool UITree::SameScreenAndFields() const {
    if (Screen::Size() != _screen) {
        return false;
    }
    std::size_t at = 0;
    for (const Canvas* canvas : _roots) {
        float fields[kCanvasFields];
        ReadCanvasFields(*canvas, fields);
        if (!std::equal(std::begin(fields), std::end(fields), _fields.begin() + static_cast<std::ptrdiff_t>(at))) {
            return false;
        }
        at += kCanvasFields;
    }
    for (const HorizontalLayoutGroup* group : _groups) {
        float fields[kGroupFields];
        ReadGroupFields(*group, fields);
        if (!std::equal(std::begin(fields), std::end(fields), _fields.begin() + static_cast<std::ptrdiff_t>(at))) {
            return false;
        }
        at += kGroupFields;
    }
    return true;
}

void UITree::ReadFields() {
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

// Whether the trees hold the same objects and components, in the same
// states, as when they were noted down.
bool UITree::SameMembers(Scene& scene) {
    ListEnd ends[4];
    ReadListEnds(scene, ends);
    for (int i = 0; i < 4; ++i) {
        if (ends[i].size != _listEnds[i].size || ends[i].last != _listEnds[i].last) {
            return false;
        }
    }
    RootCanvases(scene, _rootsNow);
    if (_rootsNow != _roots) {
        return false;
    }
    for (const Node& node : _nodes) {
        if (Laid(*node.object) != node.laidOut) {
            return false;
        }
        for (int i = node.firstPart; i < node.firstPart + node.partCount; ++i) {
            const Part& part = _parts[static_cast<std::size_t>(i)];
            if (part.component->IsDestroyed() != part.destroyed || part.component->IsEnabled() != part.enabled) {
                return false;
            }
        }
    }
    return true;
}

void UITree::ReadListEnds(Scene& scene, ListEnd (&ends)[4]) const {
    const std::vector<Component*>* lists[4] = {
        &scene.ComponentsOfType<Canvas>(), &scene.ComponentsOfType<RectTransform>(),
        &scene.ComponentsOfType<HorizontalLayoutGroup>(), &scene.ComponentsOfType<Graphic>()};
    for (int i = 0; i < 4; ++i) {
        ends[i].size = lists[i]->size();
        ends[i].last = lists[i]->empty() ? nullptr : lists[i]->back();
    }
}

// Whether the transform of node `index` has the children it had.
bool UITree::SameChildren(const int index) const {
    const Node& node = _nodes[static_cast<std::size_t>(index)];
    const Transform& transform = node.object->GetTransform();
    if (transform.GetChildCount() != node.childCount) {
        return false;
    }
    int i = 0;
    for (int child = index + 1; child < node.end; child = _nodes[static_cast<std::size_t>(child)].end) {
        if (&transform.GetChild(i).GetGameObject() != _nodes[static_cast<std::size_t>(child)].object) {
            return false;
        }
        ++i;
    }
    return true;
}

// Lays out node `index` again, in a parent rectangle of `parent`, and the
// nodes below it with a change in them or whose parent's frame changed; in
// the others a placement would change nothing. False when an object there
// no longer has the children it had.
bool UITree::LayOutChanges(const int index, const UIFrame& parent, const bool parentChanged) {
    if (!SameChildren(index)) {
        return false;
    }
    Node& node = _nodes[static_cast<std::size_t>(index)];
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
    for (int child = index + 1; child < node.end; child = _nodes[static_cast<std::size_t>(child)].end) {
        const Node& below = _nodes[static_cast<std::size_t>(child)];
        if (below.laidOut && (changed || below.object->GetTransform().ChangedBelow(TrackKind::UI) > _laidOutAt) &&
            !LayOutChanges(child, node.frame, changed)) {
            return false;
        }
    }
    return true;
}

// Places again the graphics of node `index` and below it where a transform
// or a rectangle changed since the last list.
void UITree::ListChanges(const int index) {
    const Node& node = _nodes[static_cast<std::size_t>(index)];
    const Transform& transform = node.object->GetTransform();
    // A move or a new frame moves everything below it too.
    if (transform.GetPoseStamp() > _listedAt || (node.rect != nullptr && node.rect->GetChangedAt() > _listedAt)) {
        PlaceElements(index, node.end);
        return;
    }
    for (int child = index + 1; child < node.end; child = _nodes[static_cast<std::size_t>(child)].end) {
        const Node& below = _nodes[static_cast<std::size_t>(child)];
        if (below.laidOut && below.object->GetTransform().ChangedBelow(TrackKind::UI) > _listedAt) {
            ListChanges(child);
        }
    }
}

void UITree::PlaceElements(const int first, const int end) {
    for (int i = first; i < end; ++i) {
        const Node& node = _nodes[static_cast<std::size_t>(i)];
        if (node.elementCount == 0) {
            continue;
        }
        const UIPlacement placement = PlacementOf(*node.object, node.frame);
        for (int e = node.firstElement; e < node.firstElement + node.elementCount; ++e) {
            _elements[static_cast<std::size_t>(e)].placement = placement;
        }
    }
}

}  // namespace hl
