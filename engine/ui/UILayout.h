#pragma once

#include <vector>

#include "engine/ui/Graphic.h"

namespace hl {

class Canvas;
class Scene;

// One graphic of the screen overlay where it stands this frame.
struct UIElement {
    GameObject* object = nullptr;
    Graphic* graphic = nullptr;
    UIPlacement placement;
};

// Brings every active canvas's elements in line with their rectangles
// (RectTransform, layout groups), top down. The UI layer runs it each frame
// before the pointer events and again before drawing. A layout changes
// nothing while nothing it reads has changed since the last one (the UI's
// objects and components, the screen, the transforms of the UI and those
// above it, the rectangles' and canvases' and layout groups' fields): it is
// then skipped, and otherwise walks only where something changed.
void UpdateUILayout(Scene& scene);

// Lays out, then lists the enabled graphics of active objects below active
// root canvases in draw order: canvases by sortingOrder (then scene order),
// within a canvas parents before children and earlier siblings first. The
// last element is the top-most. The list is kept, and only the placements
// of graphics that moved or changed size since the last list are worked out
// again.
const std::vector<UIElement>& CollectUIElements(Scene& scene);

// Whether a screen point lies in a placed rectangle (its rotation included).
bool PlacementContains(const UIPlacement& placement, const glm::vec2& point);

}  // namespace hl
