/*
 * Fills in overlay elements and compares whole frames by what they would show. SameOnScreen first
 * compares everything but the overlay, then walks both overlay lists in step through OnScreenUi,
 * which passes over the elements IsOffScreen rejects. IsOffScreen in turn works on the corners
 * TurnedCorners computes.
 */
#include "engine/render/RenderList.h"

#include <algorithm>
#include <cmath>

namespace hl {

UiDraw UiRect(const PixelRect& rect, const glm::vec4& color) {
    UiDraw draw;
    draw.kind = UiDrawKind::Rect;
    draw.rect = rect;
    draw.color = color;
    return draw;
}

UiDraw UiSprite(const PixelRect& rect, const std::string& imagePath, const glm::vec4& tint) {
    UiDraw draw;
    draw.kind = UiDrawKind::Sprite;
    draw.rect = rect;
    draw.imagePath = imagePath;
    draw.color = tint;
    return draw;
}

UiDraw UiText(const PixelRect& rect, const std::string& text, const float fontSize, const glm::vec4& color,
              const TextAlignH alignH, const TextAlignV alignV) {
    UiDraw draw;
    draw.kind = UiDrawKind::Text;
    draw.rect = rect;
    draw.text = text;
    draw.fontSize = fontSize;
    draw.color = color;
    draw.alignH = alignH;
    draw.alignV = alignV;
    return draw;
}

void RenderList::ClearDraws() {
    meshes.clear();
    particles.clear();
    texts.clear();
    ui.clear();
}

void TurnedCorners(const UiDraw& draw, const PixelRect& quad, glm::vec2 (&corners)[4]) {
    // The pivot comes from the element's own rect even when quad is another box, so a text's
    // glyphs turn about the same point as its rectangle.
    const glm::vec2 pivot(draw.rect.x + draw.rect.width * draw.pivot.x, draw.rect.y + draw.rect.height * draw.pivot.y);
    const float angle = glm::radians(draw.rotation);
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    const glm::vec2 flat[4] = {{quad.x, quad.y},
                               {quad.x + quad.width, quad.y},
                               {quad.x + quad.width, quad.y + quad.height},
                               {quad.x, quad.y + quad.height}};
    for (int corner = 0; corner < 4; ++corner) {
        const glm::vec2 d = flat[corner] - pivot;
        // A counter-clockwise turn with y pointing up: at 90 degrees an offset of (1, 0) becomes
        // (0, 1).
        corners[corner] = glm::vec2(pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c);
    }
}

bool IsOffScreen(const UiDraw& draw, const glm::vec2& size) {
    if (draw.kind == UiDrawKind::Text) {
        return false;
    }
    const PixelRect& rect = draw.rect;
    // A NaN or an endless edge is never outside.
    for (const float value : {rect.x, rect.y, rect.width, rect.height, draw.rotation, draw.pivot.x, draw.pivot.y}) {
        if (!std::isfinite(value)) {
            return false;
        }
    }
    glm::vec2 corners[4];
    TurnedCorners(draw, rect, corners);
    // Starts inside out so that the first corner sets both bounds. Taking the minimum and maximum
    // also copes with negative widths and heights.
    glm::vec2 low(INFINITY);
    glm::vec2 high(-INFINITY);
    for (const glm::vec2& corner : corners) {
        low = glm::min(low, corner);
        high = glm::max(high, corner);
    }
    // A pixel of margin for the edges' filtering.
    constexpr float kMargin = 1.0f;
    // On a screen 800 wide, an unturned rect starting at x = 802 is outside, one at 800.5 is not.
    // The test uses the box around the turned corners, so an element near a screen corner may be
    // kept though it misses the screen; that costs a redraw at worst.
    return high.x < -kMargin || high.y < -kMargin || low.x > size.x + kMargin || low.y > size.y + kMargin;
}

namespace {

// The overlay elements of a frame that may colour a pixel, one after the other.
class OnScreenUi {
public:
    // Skipping here and after each Next keeps _at on an element to return or at the end of the
    // list.
    explicit OnScreenUi(const RenderList& frame) : _draws(frame.ui), _size(frame.camera.viewport) { Skip(); }

    const UiDraw* Next() {
        if (_at >= _draws.size()) {
            return nullptr;
        }
        const UiDraw* draw = &_draws[_at++];
        Skip();
        return draw;
    }

private:
    void Skip() {
        while (_at < _draws.size() && IsOffScreen(_draws[_at], _size)) {
            ++_at;
        }
    }

    // A reference, so the frame must outlive this walk.
    const std::vector<UiDraw>& _draws;
    glm::vec2 _size;
    std::size_t _at = 0;
};

}  // namespace

bool SameOnScreen(const RenderList& a, const RenderList& b) {
    if (!(a.camera == b.camera && a.clearColor == b.clearColor && a.light == b.light && a.meshes == b.meshes &&
          a.particles == b.particles && a.texts == b.texts)) {
        return false;
    }
    OnScreenUi left(a);
    OnScreenUi right(b);
    for (;;) {
        const UiDraw* x = left.Next();
        const UiDraw* y = right.Next();
        if (x == nullptr || y == nullptr) {
            // Equal only if both lists ended together. An off-screen element in just one list
            // makes no difference, but an extra visible one does.
            return x == y;
        }
        if (!(*x == *y)) {
            return false;
        }
    }
}

}  // namespace hl
