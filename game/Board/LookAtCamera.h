#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// Keeps its object turned the way the main camera looks.
class LookAtCamera : public hl::Component {
public:
    void Update() override;
};

}  // namespace huelink
