#pragma once

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace hl {

// A rectangle in local units: its bottom-left corner and its size.
struct UIRect {
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};

    glm::vec2 Max() const { return min + size; }
};

// The size and pivot of the rectangle an object gives its children: its
// RectTransform, the screen for a root canvas, the parent's size for a plain
// object; zero size for an object outside any canvas.
struct UIFrame {
    glm::vec2 size{0.0f};
    glm::vec2 pivot{0.5f};
};
UIFrame GetUIFrame(const GameObject& object);
// The frame of an object's parent (zero size for a root).
UIFrame GetParentUIFrame(const GameObject& object);

// The rectangle of a UI element, placed in its parent's rectangle:
//
//   the anchors are fractions of the parent rectangle, (0, 0) bottom left
//   and (1, 1) top right; a point outside 0..1 lies outside the parent;
//   size = parent size * (anchorMax - anchorMin) + sizeDelta;
//   the pivot (a fraction of the own rectangle) sits at anchoredPosition
//   from the point of the anchor rectangle at the pivot's fraction.
//
// The element's Transform follows: its local position is the pivot relative
// to the parent's pivot, in the parent's units, so below a Canvas the world
// position of an element is its pivot in screen pixels. The transform's
// rotation and scale turn and scale the rectangle about the pivot.
//
// The placement works both ways. Moving the Transform (SetPosition with a
// screen point, Instantiate at a position) moves the anchored position with
// it; changing anchors, size or pivot, or a change of the parent rectangle,
// keeps the anchored position and moves the Transform. The Transform is
// brought in line by every getter and setter here and by the UI layout of
// each frame (UpdateUILayout).
//
// Content fields: "anchorMin", "anchorMax" (default [0.5, 0.5]),
// "anchoredPosition" ([0, 0]), "sizeDelta" ([100, 100]), "pivot" ([0.5, 0.5]).
// In content the fields place the element; an object's "position" is then
// overridden but for its z. An object below a canvas that has no
// RectTransform takes the size of its parent's rectangle, centred on its own
// position.
class RectTransform : public Component {
public:
    glm::vec2 GetAnchorMin() const;
    void SetAnchorMin(const glm::vec2& anchor);
    glm::vec2 GetAnchorMax() const;
    void SetAnchorMax(const glm::vec2& anchor);
    glm::vec2 GetAnchoredPosition();
    void SetAnchoredPosition(const glm::vec2& position);
    // The anchored position with the Transform's local z.
    glm::vec3 GetAnchoredPosition3D();
    void SetAnchoredPosition3D(const glm::vec3& position);
    glm::vec2 GetSizeDelta() const;
    void SetSizeDelta(const glm::vec2& size);
    glm::vec2 GetPivot() const;
    void SetPivot(const glm::vec2& pivot);
    // The corners' distances from their anchors: offsetMin from anchorMin
    // to the bottom-left corner, offsetMax from anchorMax to the top right.
    glm::vec2 GetOffsetMin();
    void SetOffsetMin(const glm::vec2& offset);
    glm::vec2 GetOffsetMax();
    void SetOffsetMax(const glm::vec2& offset);
    // Sets the size along one axis (0 x, 1 y) keeping the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);

    // The rectangle in local units, relative to the pivot (rect.min = -pivot * size).
    UIRect GetRect();
    // The rectangle on the screen in pixels, origin bottom left: the local
    // rectangle scaled by the world scale, around the pivot's screen point.
    PixelRect GetScreenRect();
    // The pivot's screen point in pixels (the Transform's world position).
    glm::vec2 GetScreenPoint();

    // Brings this element's Transform in line with its rectangle, after
    // bringing in its ancestors; a UI layout of one branch.
    void Refresh();

    // For the layout pass: places the Transform in a parent rectangle of
    // `parent`; the ancestors must be in line already.
    void PlaceIn(const UIFrame& parent);
    // PlaceIn for an element known not to be a root canvas.
    void PlaceBelowCanvas(const UIFrame& parent);
    // The own size in a parent rectangle of `parentSize`.
    glm::vec2 SizeIn(const glm::vec2& parentSize) const;
    // For layout groups: sets anchors, size and anchored position at once and
    // places the Transform in `parent`, as the four setters in a row would.
    void Arrange(const UIFrame& parent, const glm::vec2& anchorMin, const glm::vec2& anchorMax,
                 const glm::vec2& sizeDelta, const glm::vec2& anchoredPosition);

    // The stamp of the last change of the rectangle's own fields (see
    // Transform::NoteTrackedChange): its frame and its children's may differ since.
    std::uint64_t GetChangedAt() const { return _changedAt; }

    // Places the element as soon as it wakes, before the first layout.
    void Awake() override;
    void Fields(FieldVisitor& visitor) override;

private:
    // Brings the anchored position in line with a moved Transform.
    void Adopt();
    // Before a change of the fields: notes it, adopts a move, and returns
    // the parent's frame to place the Transform in afterwards.
    UIFrame BeginChange();
    void NoteChange();
    glm::vec2 ReferenceOffset(const UIFrame& parent) const;

    glm::vec2 _anchorMin{0.5f};
    glm::vec2 _anchorMax{0.5f};
    glm::vec2 _anchoredPosition{0.0f};
    glm::vec2 _sizeDelta{100.0f};
    glm::vec2 _pivot{0.5f};

    // The Transform's local position when the fields were read from content
    // (or copied); a different one at the first placement means the object
    // was moved since, and the anchored position follows the move.
    std::optional<glm::vec2> _localAtLoad;
    bool _placed = false;
    glm::vec2 _writtenLocal{0.0f};
    std::uint64_t _changedAt = 0;
};

}  // namespace hl
