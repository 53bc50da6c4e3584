/*
 * Keeps two descriptions of an element in step: its anchor fields and its Transform's local
 * position. Frames are worked out by recursion up the parents until a root canvas, or an object
 * without a parent, ends it. Setters adopt a pending Transform move, change their field and place
 * again; the placing code tells an outside move from its own last write by comparing with
 * _writtenLocal. On an object with a root canvas the fields are stored, but the Transform is left
 * to the canvas.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <vector>

#include "engine/content/FieldCopy.h"
#include "engine/content/FieldVisitor.h"
#include "engine/ui/Canvas.h"

namespace hl {

namespace {

const Canvas* RootCanvasOf(const GameObject& object) {
    const Canvas* canvas = object.FindComponent<Canvas>();
    return canvas != nullptr && canvas->IsRootCanvas() ? canvas : nullptr;
}

}  // namespace

// A root canvas wins over a RectTransform on the same object. A plain object passes its parent's
// size on with a centred pivot, so plain objects nested below an 800 by 600 canvas report 800 by
// 600 too.
UIFrame GetUIFrame(const GameObject& object) {
    // The first canvas and the first rectangle, in one look at the components.
    const Canvas* canvas = nullptr;
    const RectTransform* rect = nullptr;
    for (const auto& component : object.GetAllComponents()) {
        if (!component->IsDestroyed()) {
            canvas = canvas != nullptr ? canvas : ComponentCast<Canvas>(*component);
            rect = rect != nullptr ? rect : ComponentCast<RectTransform>(*component);
        }
    }
    if (canvas != nullptr && canvas->IsRootCanvas()) {
        return {canvas->GetSize(), glm::vec2(0.5f)};
    }
    if (rect != nullptr) {
        return {rect->SizeIn(GetParentUIFrame(object).size), rect->GetPivot()};
    }
    return {GetParentUIFrame(object).size, glm::vec2(0.5f)};
}

UIFrame GetParentUIFrame(const GameObject& object) {
    const Transform* parent = object.GetTransform().GetParent();
    if (parent == nullptr) {
        return {glm::vec2(0.0f), glm::vec2(0.5f)};
    }
    return GetUIFrame(parent->GetGameObject());
}

// These four need no Adopt(): a moved Transform alters the anchored position and none of these
// fields.
glm::vec2 RectTransform::GetAnchorMin() const { return _anchorMin; }
glm::vec2 RectTransform::GetAnchorMax() const { return _anchorMax; }
glm::vec2 RectTransform::GetSizeDelta() const { return _sizeDelta; }
glm::vec2 RectTransform::GetPivot() const { return _pivot; }

glm::vec2 RectTransform::GetAnchoredPosition() {
    Adopt();
    return _anchoredPosition;
}

glm::vec3 RectTransform::GetAnchoredPosition3D() {
    const glm::vec2 position = GetAnchoredPosition();
    return {position, GetTransform().GetLocalPosition().z};
}

glm::vec2 RectTransform::GetOffsetMin() {
    Adopt();
    return _anchoredPosition - _sizeDelta * _pivot;
}

glm::vec2 RectTransform::GetOffsetMax() {
    Adopt();
    return _anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot);
}

void RectTransform::SetAnchorMin(const glm::vec2& anchor) {
    const UIFrame parent = BeginChange();
    _anchorMin = anchor;
    PlaceIn(parent);
}

void RectTransform::SetAnchorMax(const glm::vec2& anchor) {
    const UIFrame parent = BeginChange();
    _anchorMax = anchor;
    PlaceIn(parent);
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    const UIFrame parent = BeginChange();
    _anchoredPosition = position;
    PlaceIn(parent);
}

void RectTransform::SetAnchoredPosition3D(const glm::vec3& position) {
    SetAnchoredPosition(glm::vec2(position));
    Transform& transform = GetTransform();
    // Read after the call above, which may have written x and y; z takes no part in the check for
    // moves.
    glm::vec3 local = transform.GetLocalPosition();
    local.z = position.z;
    transform.SetLocalPosition(local);
}

void RectTransform::SetSizeDelta(const glm::vec2& size) {
    const UIFrame parent = BeginChange();
    _sizeDelta = size;
    PlaceIn(parent);
}

void RectTransform::SetPivot(const glm::vec2& pivot) {
    const UIFrame parent = BeginChange();
    _pivot = pivot;
    PlaceIn(parent);
}

void RectTransform::SetOffsetMin(const glm::vec2& offset) {
    const UIFrame parent = BeginChange();
    // Moves the bottom-left corner and keeps the top-right one. With size 100, pivot 0.5 and
    // position 0 the offsets are -50 and 50; a new offsetMin of -30 gives change 20, size 80 and
    // position 10, so offsetMax is still 50.
    const glm::vec2 change = offset - (_anchoredPosition - _sizeDelta * _pivot);
    _sizeDelta -= change;
    _anchoredPosition += change * (glm::vec2(1.0f) - _pivot);
    PlaceIn(parent);
}

void RectTransform::SetOffsetMax(const glm::vec2& offset) {
    const UIFrame parent = BeginChange();
    // The mirror case: weighting the shift by the pivot leaves offsetMin where it was.
    const glm::vec2 change = offset - (_anchoredPosition + _sizeDelta * (glm::vec2(1.0f) - _pivot));
    _sizeDelta += change;
    _anchoredPosition += change * _pivot;
    PlaceIn(parent);
}

void RectTransform::SetSizeWithCurrentAnchors(const int axis, const float size) {
    const int i = std::clamp(axis, 0, 1);
    const glm::vec2 parentSize = GetParentUIFrame(GetGameObject()).size;
    glm::vec2 delta = GetSizeDelta();
    // Solves SizeIn for the delta: in a parent 800 wide with anchors 0 and 1, a size of 300 needs
    // 300 - 800 = -500.
    delta[i] = size - parentSize[i] * (_anchorMax[i] - _anchorMin[i]);
    SetSizeDelta(delta);
}

glm::vec2 RectTransform::SizeIn(const glm::vec2& parentSize) const {
    return parentSize * (_anchorMax - _anchorMin) + _sizeDelta;
}

UIRect RectTransform::GetRect() {
    const UIFrame frame = GetUIFrame(GetGameObject());
    return {-frame.pivot * frame.size, frame.size};
}

PixelRect RectTransform::GetScreenRect() {
    Refresh();
    const Transform& transform = GetTransform();
    const glm::vec2 point(transform.GetPosition());
    const glm::vec2 scale(transform.GetLossyScale());
    const UIRect rect = GetRect();
    const glm::vec2 a = point + rect.min * scale;
    const glm::vec2 b = point + rect.Max() * scale;
    // A negative scale swaps the corners, so they are sorted to keep width and height from turning
    // negative.
    const glm::vec2 low = glm::min(a, b);
    const glm::vec2 high = glm::max(a, b);
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

glm::vec2 RectTransform::GetScreenPoint() {
    Refresh();
    return glm::vec2(GetTransform().GetPosition());
}

void RectTransform::Refresh() {
    std::vector<GameObject*> chain;
    for (Transform* t = &GetTransform(); t != nullptr; t = t->GetParent()) {
        chain.push_back(&t->GetGameObject());
    }
    // From the root down, because PlaceIn expects the ancestors to be in line already.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        GameObject& object = **it;
        if (Canvas* canvas = object.FindComponent<Canvas>(); canvas != nullptr && canvas->IsRootCanvas()) {
            canvas->ApplyToTransform();
        } else if (RectTransform* rect = object.FindComponent<RectTransform>()) {
            rect->PlaceIn(GetParentUIFrame(object));
        }
    }
}

void RectTransform::Adopt() { PlaceIn(GetParentUIFrame(GetGameObject())); }

UIFrame RectTransform::BeginChange() {
    NoteChange();
    // The parent's frame stays while this element's fields change.
    const UIFrame parent = GetParentUIFrame(GetGameObject());
    // Adopts a pending move while the old fields still hold. Otherwise the PlaceIn after the
    // change would measure that move against the new anchors, or replace a position just set with
    // the moved one.
    PlaceIn(parent);
    return parent;
}

glm::vec2 RectTransform::ReferenceOffset(const UIFrame& parent) const {
    // The anchor point at the pivot's fraction, measured from the parent's pivot. Anchors at (0,
    // 1) in an 800 by 600 parent with pivot 0.5 give (-400, 300); an anchored position of (10,
    // -20) then puts the element at (-390, 280).
    const glm::vec2 anchor = _anchorMin + (_anchorMax - _anchorMin) * _pivot;
    return parent.size * (anchor - parent.pivot);
}

void RectTransform::PlaceIn(const UIFrame& parent) {
    if (RootCanvasOf(GetGameObject()) != nullptr) {
        return;  // the canvas places its own object
    }
    PlaceBelowCanvas(parent);
}

void RectTransform::PlaceBelowCanvas(const UIFrame& parent) {
    const glm::vec2 offset = ReferenceOffset(parent);
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.GetLocalPosition();
    const glm::vec2 current(local);
    // Once placed, a position other than the last written one is a move. Before that, a position
    // equal to the one at load leaves the fields in charge, while a different one, or none
    // recorded, makes the anchored position follow the Transform.
    const bool moved = _placed ? current != _writtenLocal : (!_localAtLoad || current != *_localAtLoad);
    if (moved) {
        _anchoredPosition = current - offset;
    }
    const glm::vec2 placed = offset + _anchoredPosition;
    if (placed != current) {
        transform.SetLocalPosition(glm::vec3(placed, local.z));
    }
    _writtenLocal = placed;
    _placed = true;
}

void RectTransform::Arrange(const UIFrame& parent, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                            const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition) {
    NoteChange();
    _anchorMin = anchorMin;
    _anchorMax = anchorMax;
    _sizeDelta = sizeDelta;
    _anchoredPosition = anchoredPosition;
    if (RootCanvasOf(GetGameObject()) != nullptr) {
        return;
    }
    // The last setter's placement; any move before it is overwritten.
    const glm::vec2 placed = ReferenceOffset(parent) + _anchoredPosition;
    Transform& transform = GetTransform();
    const glm::vec3 local = transform.GetLocalPosition();
    if (placed != glm::vec2(local)) {
        transform.SetLocalPosition(glm::vec3(placed, local.z));
    }
    // Marks the position as this class's own write, so that the next PlaceIn does not take it for
    // an outside move.
    _writtenLocal = placed;
    _placed = true;
}

void RectTransform::Awake() { Adopt(); }

void RectTransform::NoteChange() { _changedAt = GetTransform().NoteTrackedChange(TrackKind::UI); }

void RectTransform::Fields(FieldVisitor& visitor) {
    // A visitor of another type is taken to be filling the fields, so the placement state is reset
    // below.
    const bool copying = dynamic_cast<const FieldRecorder*>(&visitor) != nullptr;
    if (copying && _placed) {
        Adopt();  // a live element copies where it stands now
    }
    visitor.Field("anchorMin", _anchorMin);
    visitor.Field("anchorMax", _anchorMax);
    visitor.Field("anchoredPosition", _anchoredPosition);
    visitor.Field("sizeDelta", _sizeDelta);
    visitor.Field("pivot", _pivot);
    // Read from content or copied: the anchored position places the object,
    // unless its Transform is moved before the first layout.
    if (!copying) {
        _localAtLoad = glm::vec2(GetTransform().GetLocalPosition());
        _placed = false;
    }
}

}  // namespace hl
