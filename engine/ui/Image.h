#pragma once

#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace hl {

// A sprite tinted by its colour, stretched over its rectangle; a plain
// rectangle of the colour without a sprite.
class Image : public Graphic {
public:
    std::shared_ptr<Sprite> sprite;  // content: a resource path, "Images/icon-lock"

    void AddDraws(const UIPlacement& placement, std::vector<UiDraw>& draws) const override;
    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
