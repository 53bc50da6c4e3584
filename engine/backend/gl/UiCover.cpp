/*
 * Looks for the UI draw that makes everything under it invisible. FindCoveringUiDraw tests place
 * and rotation itself and leaves the question of opacity to IsOpaqueUiDraw, which asks the
 * caller's test about sprites.
 */
#include "engine/backend/gl/UiCover.h"

#include <cmath>

namespace hl {

bool IsOpaqueUiDraw(const UiDraw& draw, const OpaqueImageTest& opaqueImage) {
    if (draw.color.a < 1.0f) {
        return false;
    }
    switch (draw.kind) {
    case UiDrawKind::Rect: return true;
    case UiDrawKind::Sprite: return opaqueImage(draw);
    case UiDrawKind::Text: return false;
    }
    return false;
}

int FindCoveringUiDraw(const std::vector<UiDraw>& ui, const glm::vec2 viewport, const OpaqueImageTest& opaqueImage) {
    // Later draws lie on top, so the search runs backwards and the first hit is the topmost.
    for (int i = static_cast<int>(ui.size()) - 1; i >= 0; --i) {
        const UiDraw& draw = ui[static_cast<std::size_t>(i)];
        const PixelRect& rect = draw.rect;
        // Whole turns count as unturned: 720 leaves 0, but 90 leaves 90.
        const bool unturned = std::fmod(draw.rotation, 360.0f) == 0.0f;
        const bool covers =
            rect.x <= 0.0f && rect.y <= 0.0f && rect.x + rect.width >= viewport.x && rect.y + rect.height >= viewport.y;
        if (unturned && covers && IsOpaqueUiDraw(draw, opaqueImage)) {
            return i;
        }
    }
    return -1;
}

}  // namespace hl
