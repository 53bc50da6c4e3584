#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// Marks an object of the scene as belonging to a tutorial step.
class TutorialElement : public hl::Component {
public:
    int stepIndex = 0;

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
