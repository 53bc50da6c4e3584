#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// The root of one step layout; slides the step in and out.
class StepController : public hl::Component {
public:
    void Show();
    // Slides out, then destroys the step.
    void Hide();
};

}  // namespace huelink
