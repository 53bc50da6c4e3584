#include "engine/render/RenderList.h"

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

}  // namespace hl
