#pragma once

#include <string>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace huelink {

// The root of a step template of the step-template tutorial.
class TutorialStep : public hl::Component {
public:
    int stepIndex = 0;
    glm::vec3 startPosition{0.0f};  // the hand's local position during the step
    glm::vec3 endPosition{0.0f};
    std::string message;

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
