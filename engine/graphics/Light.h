#pragma once

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace hl {

// A directional light shining along its object's forward (+z); the scene's
// first enabled light lights the frame.
//
// Content fields: "color", "intensity", "ambient" (the colour every surface
// gets from all around).
class Light : public Component {
public:
    glm::vec4 color{1.0f};
    float intensity = 1.0f;
    glm::vec4 ambient{0.35f, 0.35f, 0.35f, 1.0f};

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
