#pragma once

#include "engine/scene/Component.h"

// The guided tutorial of levels 1 and 2; does nothing in other levels.
class TutorialManager : public hl::Component {
public:
    void OnStart();
    void LoadStep();
};
