/*
 * Turns a label into one text draw, or none when it is empty, splitting its anchor into a column
 * and a row.
 */
#include "engine/ui/Text.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

namespace {

// Relies on the enum's order, three columns to a row: UpperRight is 2 and 2 % 3 = 2, so right.
TextAlignH HorizontalOf(const TextAnchor anchor) {
    switch (static_cast<int>(anchor) % 3) {
    case 0: return TextAlignH::Left;
    case 2: return TextAlignH::Right;
    default: return TextAlignH::Center;
    }
}

// The quotient is the row, from the top: LowerLeft is 6 and 6 / 3 = 2, so bottom.
TextAlignV VerticalOf(const TextAnchor anchor) {
    switch (static_cast<int>(anchor) / 3) {
    case 0: return TextAlignV::Top;
    case 2: return TextAlignV::Bottom;
    default: return TextAlignV::Middle;
    }
}

}  // namespace

void Text::AddDraws(const UIPlacement& placement, std::vector<UiDraw>& draws) const {
    if (text.empty()) {
        return;
    }
    UiDraw draw =
        UiText(placement.rect, text, fontSize * placement.scale, color, HorizontalOf(alignment), VerticalOf(alignment));
    draw.bold = bold;
    PlaceDraw(draw, placement);
    draws.push_back(std::move(draw));
}

void Text::Fields(FieldVisitor& visitor) {
    Graphic::Fields(visitor);
    visitor.Field("text", text);
    visitor.Field("fontSize", fontSize);
    visitor.Field("alignment", alignment);
    visitor.Field("bold", bold);
}

}  // namespace hl
