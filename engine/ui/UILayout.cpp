#include "engine/ui/UILayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace hl {

namespace {

bool Live(const Component& component) { return !component.IsDestroyed() && component.IsEnabled(); }

// The active root canvases in draw order.
std::vector<Canvas*> RootCanvases(Scene& scene) {
    std::vector<Canvas*> canvases;
    for (const Ref<Canvas>& canvas : scene.FindObjectsOfType<Canvas>()) {
        if (canvas->IsEnabled() && canvas->IsRootCanvas()) {
            canvases.push_back(canvas.Get());
        }
    }
    std::stable_sort(canvases.begin(), canvases.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return canvases;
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

// Places `object` in its parent's frame and returns its own frame.
UIFrame PlaceObject(const LayoutParts& parts, const UIFrame& parent) {
    if (parts.canvas != nullptr && parts.canvas->IsRootCanvas()) {
        parts.canvas->ApplyToTransform();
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

class LayoutWalk {
public:
    explicit LayoutWalk(std::vector<UIElement>* elements) : _elements(elements) {}

    void Visit(GameObject& object, const UIFrame& parent) {
        if (object.IsDestroyed() || !object.IsActiveInHierarchy()) {
            return;
        }
        const LayoutParts parts = PartsOf(object);
        const UIFrame frame = PlaceObject(parts, parent);
        if (parts.group != nullptr && Live(*parts.group)) {
            parts.group->Apply(frame);
        }
        if (_elements != nullptr) {
            AddGraphics(object, frame);
        }
        Transform& transform = object.GetTransform();
        for (int i = 0; i < transform.GetChildCount(); ++i) {
            Visit(transform.GetChild(i).GetGameObject(), frame);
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
};

void Walk(Scene& scene, std::vector<UIElement>* elements) {
    LayoutWalk walk(elements);
    for (Canvas* canvas : RootCanvases(scene)) {
        walk.Visit(canvas->GetGameObject(), GetParentUIFrame(canvas->GetGameObject()));
    }
}

}  // namespace

void UpdateUILayout(Scene& scene) { Walk(scene, nullptr); }

std::vector<UIElement> CollectUIElements(Scene& scene) {
    std::vector<UIElement> elements;
    Walk(scene, &elements);
    return elements;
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
