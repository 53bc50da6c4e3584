#pragma once

#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace hl {

// A text label, placed in its rectangle by its alignment; it may overflow
// the rectangle. The font size is in canvas units: it scales with the canvas
// and with the element's scale.
class Text : public Graphic {
public:
    std::string text;
    float fontSize = 36.0f;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    void AddDraws(const UIPlacement& placement, std::vector<UiDraw>& draws) const override;
    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
