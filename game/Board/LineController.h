#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// Carried by content; has no effect.
class LineController : public hl::Component {
public:
    void Start() override;
    void Update() override;
};

}  // namespace huelink
