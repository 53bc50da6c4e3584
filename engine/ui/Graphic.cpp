#include "engine/ui/Graphic.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void Graphic::Fields(FieldVisitor& visitor) {
    visitor.Color("color", color);
    visitor.Field("raycastTarget", raycastTarget);
}

void PlaceDraw(UiDraw& draw, const UIPlacement& placement) {
    draw.rect = placement.rect;
    draw.pivot = placement.pivot;
    draw.rotation = placement.rotation;
}

}  // namespace hl
