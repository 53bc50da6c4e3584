#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

namespace hl {

// Lines up the active children that have a RectTransform from left to
// right, each keeping its size, `spacing` apart, inside the own rectangle
// less the padding; the row as a whole is placed by childAlignment. The
// children's anchors become the top-left corner (0, 1). Runs with the UI
// layout of every frame, and at once with Apply().
class HorizontalLayoutGroup : public Component {
public:
    float spacing = 0.0f;
    glm::vec4 padding{0.0f};  // left, right, top, bottom
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // Lays the children out in a rectangle of `frame`.
    void Apply(const UIFrame& frame);
    void Apply();

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
