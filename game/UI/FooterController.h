#pragma once

#include "engine/scene/Component.h"

// The footer with the global bonus buttons.
class FooterController : public hl::Component {
public:
    // Redraws the bonus counts of its buttons.
    void RefreshCounts();
};
