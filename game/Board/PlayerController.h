#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// Carried by content; has no effect.
class PlayerController : public hl::Component {
public:
    void Start() override;
};

}  // namespace huelink
