#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// A tutorial message that goes 1 s after the first tap anywhere.
class TutorialMessageController : public hl::Component {
public:
    void Update() override;
};

}  // namespace huelink
