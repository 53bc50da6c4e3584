#pragma once

#include <vector>

#include <glm/vec4.hpp>

#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace hl {

// Where an element stands on the screen this frame.
struct UIPlacement {
    PixelRect rect;         // unrotated, pixels
    glm::vec2 pivot{0.5f};  // rotation centre, fraction of rect
    float rotation = 0.0f;  // degrees, counter-clockwise
    float scale = 1.0f;     // pixels per local unit (vertical)
};

// Something a canvas draws: an image or a text label. Its rectangle is the
// RectTransform of its object. With raycastTarget it takes the pointer,
// whatever its alpha.
class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    // Appends what this graphic draws at `placement`.
    virtual void AddDraws(const UIPlacement& placement, std::vector<UiDraw>& draws) const = 0;

    void Fields(FieldVisitor& visitor) override;
};

// Sets the fields common to every draw of an element.
void PlaceDraw(UiDraw& draw, const UIPlacement& placement);

}  // namespace hl
