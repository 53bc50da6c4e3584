#pragma once

#include "engine/scene/Component.h"

// The pointing hand of the tutorial; placed by screen points.
class HandController : public hl::Component {
public:
    // Presses, moves to the target's screen point and releases, endlessly.
    void SetTarget(hl::Transform& target);
    // Pulses on the target's screen point, endlessly.
    void SetSelectOnly(hl::Transform& target);
};
