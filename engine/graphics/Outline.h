#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace hl {

// Draws an outline around the meshes of its object and of the objects below
// it (the nearest Outline above a renderer decides). Switched with
// SetEnabled: a disabled outline draws nothing.
//
// Content fields: "color", "width" (pixels).
class Outline : public Component {
public:
    glm::vec4 color{1.0f};
    float width = 4.0f;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
