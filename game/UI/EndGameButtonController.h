#pragma once

#include "engine/scene/Component.h"

// The give-up button that slides in when the queue is used up.
class EndGameButtonController : public hl::Component {
public:
    void Show();
    void Hide();
};
