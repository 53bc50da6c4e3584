#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <glm/vec2.hpp>

#include "engine/graphics/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hl {

namespace {

bool Live(const Component& component) { return !component.IsDestroyed() && component.IsEnabled(); }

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

// The first live component of each kind the layout reads, in one pass.
struct LayoutParts {
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    HorizontalLayoutGroup* group = nullptr;
};

LayoutParts PartsOf(const GameObject& object) {
    LayoutParts parts;
    for (const auto& component : object.GetAllComponents()) {
        if (component->IsDestroyed()) {
            continue;
        }
        if (parts.canvas == nullptr) {
            parts.canvas = ComponentCast<Canvas>(*component);
        }
        if (parts.rect == nullptr) {
            parts.rect = ComponentCast<RectTransform>(*component);
        }
        if (parts.group == nullptr) {
            parts.group = ComponentCast<HorizontalLayoutGroup>(*component);
        }
    }
    return parts;
}

// Places `object` in its parent's frame and returns its own frame. A root
// canvas is put on the screen only when `placeCanvas`.
UIFrame PlaceObject(const LayoutParts& parts, const UIFrame& parent, const bool placeCanvas) {
    if (parts.canvas != nullptr && parts.canvas->IsRootCanvas()) {
        if (placeCanvas) {
            parts.canvas->ApplyToTransform();
        }
        return {parts.canvas->GetSize(), glm::vec2(0.5f)};
    }
    if (parts.rect != nullptr) {
        parts.rect->PlaceBelowCanvas(parent);
        return {parts.rect->SizeIn(parent.size), parts.rect->GetPivot()};
    }
    return {parent.size, glm::vec2(0.5f)};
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

// A walk of the canvases' trees. A whole walk places everything; a walk
// of the changes since stamp `since` (when only transforms and rectangles
// of the UI changed) enters only the hierarchies with a change in them and
// those whose parent's frame changed: in the others a placement would
// change nothing.
class LayoutWalk {
public:
    LayoutWalk(std::vector<UIElement>* elements, const bool whole, const std::uint64_t since)
        : _elements(elements), _whole(whole), _since(since) {}

    void Visit(GameObject& object, const UIFrame& parent, const bool parentChanged) {
        if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
            return;
        }
        Transform& transform = object.GetTransform();
        // From now on a change of its transform, or of one above it, tells the layout.
        transform.TrackOwn(TrackKind::UI);
        const LayoutParts parts = PartsOf(object);
        const bool placeCanvas = _whole || transform.GetPoseStamp() > _since;
        const UIFrame frame = PlaceObject(parts, parent, placeCanvas);
        const bool changed = _whole || parentChanged || (parts.rect != nullptr && parts.rect->GetChangedAt() > _since);
        if (parts.group != nullptr && Live(*parts.group) &&
            (changed || transform.ChangedBelow(TrackKind::UI) > _since)) {
            parts.group->Apply(frame);
        }
        if (_elements != nullptr) {
            AddGraphics(object, frame);
        }
        for (int i = 0; i < transform.GetChildCount(); ++i) {
            Transform& child = transform.GetChild(i);
            if (changed || child.ChangedBelow(TrackKind::UI) > _since) {
                Visit(child.GetGameObject(), frame, changed);
            }
        }
    }

private:
    void AddGraphics(GameObject& object, const UIFrame& frame) {
        bool placed = false;
        UIPlacement placement;
        for (const auto& component : object.GetAllComponents()) {
            Graphic* graphic = ComponentCast<Graphic>(*component);
            if (graphic == nullptr || !Live(*graphic)) {
                continue;
            }
            if (!placed) {
                placement = PlacementOf(object, frame);
                placed = true;
            }
            _elements->push_back({&object, graphic, placement});
        }
    }

    std::vector<UIElement>* _elements;
    bool _whole;
    std::uint64_t _since;
};

void Walk(Scene& scene, std::vector<UIElement>* elements, const bool whole, const std::uint64_t since) {
    LayoutWalk walk(elements, whole, since);
    static std::vector<Canvas*> canvases;  // kept to spare the allocations
    RootCanvases(scene, canvases);
    for (Canvas* canvas : canvases) {
        walk.Visit(canvas->GetGameObject(), GetParentUIFrame(canvas->GetGameObject()), false);
    }
}

// What a layout reads besides the rectangles' own fields (whose setters
// bump the UI's transform stamp) and the transforms.
struct LayoutInput {
    std::uint64_t scene = 0;
    std::uint64_t changes = 0;
    std::uint64_t transforms = 0;
    glm::ivec2 screen{0};
    std::vector<float> fields;  // of the canvases and layout groups

    bool operator==(const LayoutInput& other) const = default;
    // Equal but for the transforms: a walk of their changes will do.
    bool SameButTransforms(const LayoutInput& other) const {
        return scene == other.scene && changes == other.changes && screen == other.screen && fields == other.fields;
    }
};

void ReadLayoutInput(Scene& scene, LayoutInput& input) {
    input.scene = scene.GetId();
    input.changes = scene.GetChangeCount();
    input.transforms = Transform::LatestTrackedStamp(TrackKind::UI);
    input.screen = Screen::Size();
    input.fields.clear();
    for (Component* component : scene.ComponentsOfType<Canvas>()) {
        const auto* canvas = static_cast<const Canvas*>(component);
        input.fields.insert(input.fields.end(),
                            {static_cast<float>(canvas->sortingOrder), canvas->referenceResolution.x,
                             canvas->referenceResolution.y, canvas->matchWidthOrHeight});
    }
    for (Component* component : scene.ComponentsOfType<HorizontalLayoutGroup>()) {
        const auto* group = static_cast<const HorizontalLayoutGroup*>(component);
        input.fields.insert(input.fields.end(), {group->spacing, group->padding.x, group->padding.y, group->padding.z,
                                                 group->padding.w, static_cast<float>(group->childAlignment)});
    }
}

// The input of the last layout, of the last list of elements, and that list.
struct LayoutCache {
    LayoutInput laidOut;
    LayoutInput listed;
    bool hasLayout = false;
    bool hasList = false;
    LayoutInput now;  // kept to spare the allocations
    std::vector<UIElement> elements;
};

LayoutCache& Cache() {
    static LayoutCache cache;
    return cache;
}

}  // namespace

void UpdateUILayout(Scene& scene) {
    LayoutCache& cache = Cache();
    ReadLayoutInput(scene, cache.now);
    if (cache.hasLayout && cache.now == cache.laidOut) {
        return;
    }
    const bool whole = !cache.hasLayout || !cache.now.SameButTransforms(cache.laidOut);
    Walk(scene, nullptr, whole, cache.laidOut.transforms);
    // Its own placements included: a layout right after it changes nothing.
    ReadLayoutInput(scene, cache.laidOut);
    cache.hasLayout = true;
}

const std::vector<UIElement>& CollectUIElements(Scene& scene) {
    LayoutCache& cache = Cache();
    ReadLayoutInput(scene, cache.now);
    if (cache.hasList && cache.now == cache.listed) {
        return cache.elements;
    }
    cache.elements.clear();
    Walk(scene, &cache.elements, true, 0);
    ReadLayoutInput(scene, cache.laidOut);
    cache.listed = cache.laidOut;
    cache.hasLayout = true;
    cache.hasList = true;
    return cache.elements;
}

bool PlacementContains(const UIPlacement& placement, const glm::vec2& point) {
    const PixelRect& rect = placement.rect;
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        return false;
    }
    const glm::vec2 centre(rect.x + placement.pivot.x * rect.width, rect.y + placement.pivot.y * rect.height);
    const float radians = -placement.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const glm::vec2 d = point - centre;
    const glm::vec2 local = centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    return local.x >= rect.x && local.x < rect.x + rect.width && local.y >= rect.y && local.y < rect.y + rect.height;
}

}  // namespace hl
