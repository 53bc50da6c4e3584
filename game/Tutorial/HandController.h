#pragma once

#include "engine/scene/Component.h"

namespace hl {
class Transform;
}

// The tutorial's pointing hand, placed at screen points in a screen-overlay
// canvas. Its animations end with its object.
class HandController : public hl::Component {
public:
    // Press, move to the target's screen point, release; again and again.
    void SetTarget(const hl::Transform& target);
    // Stands on the target's screen point and pulses.
    void SetSelectOnly(const hl::Transform& target);
};
