#pragma once

#include <glm/vec2.hpp>

#include "engine/scene/Component.h"

namespace hl {
class Transform;
}

namespace huelink {

// The tutorial's pointing hand, placed at screen points in a screen-overlay
// canvas. Its animations end with its object.
class HandController : public hl::Component {
public:
    // Press, move, release; again and again. The move ends where the finger
    // holds a lifted group drawn over the target: the target's screen point
    // less `heldOffset`, the offset from the finger at which a held group is drawn.
    void SetTarget(const hl::Transform& target, const glm::vec2& heldOffset);
    // Stands on the target's screen point and pulses.
    void SetSelectOnly(const hl::Transform& target);
};

}  // namespace huelink
