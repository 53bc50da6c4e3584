/*
 * Passes layout and listing to one shared UITree, and tests points against the placements it
 * lists.
 */
#include "engine/ui/UILayout.h"

#include <cmath>

#include <glm/vec2.hpp>

#include "engine/ui/UITree.h"

namespace hl {

namespace {

// Holds one scene's layout at a time, so calls alternating between scenes rebuild it whole.
UITree& Tree() {
    static UITree tree;
    return tree;
}

}  // namespace

void UpdateUILayout(Scene& scene) { Tree().Layout(scene); }

const std::vector<UIElement>& CollectUIElements(Scene& scene) { return Tree().Elements(scene); }

bool PlacementContains(const UIPlacement& placement, const glm::vec2& point) {
    const PixelRect& rect = placement.rect;
    // The negated form also rejects NaN sizes.
    if (!(rect.width > 0.0f) || !(rect.height > 0.0f)) {
        return false;
    }
    const glm::vec2 centre(rect.x + placement.pivot.x * rect.width, rect.y + placement.pivot.y * rect.height);
    // Turns the point back instead of the rectangle: at rotation 90, a point 10 right of the pivot
    // is tested 10 below it.
    const float radians = -placement.rotation * 3.14159265358979f / 180.0f;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    const glm::vec2 d = point - centre;
    const glm::vec2 local = centre + glm::vec2(d.x * c - d.y * s, d.x * s + d.y * c);
    return local.x >= rect.x && local.x < rect.x + rect.width && local.y >= rect.y && local.y < rect.y + rect.height;
}

}  // namespace hl
