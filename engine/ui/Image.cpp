/*
 * Emits one draw per image, textured with a sprite and a plain rectangle without, run through
 * PlaceDraw before it joins the list.
 */
#include "engine/ui/Image.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void Image::AddDraws(const UIPlacement& placement, std::vector<UiDraw>& draws) const {
    UiDraw draw = sprite ? UiSprite(placement.rect, sprite->file, color) : UiRect(placement.rect, color);
    PlaceDraw(draw, placement);
    draws.push_back(std::move(draw));
}

void Image::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor.Field("sprite", sprite);
}

}  // namespace hl
