#pragma once

#include <string>

#include <glm/vec4.hpp>

#include "engine/scene/Component.h"

namespace hl {

// A text label in the world, centred on its object. It reads along the
// object's +x and faces its -z, or always faces the camera. A line is
// fontSize / 10 world units tall, times the object's scale.
//
// Content fields: "text", "fontSize", "color", "faceCamera".
class TextMesh : public Component {
public:
    std::string text;
    float fontSize = 10.0f;
    glm::vec4 color{1.0f};
    bool faceCamera = false;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
