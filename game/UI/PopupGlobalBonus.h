#pragma once

#include "Models/Enums/GlobalBonusType.h"
#include "engine/scene/Component.h"

// The popup that arms a global bonus while it is open.
class PopupGlobalBonus : public hl::Component {
public:
    // Open from the end of its opening slide to the end of its closing slide.
    bool IsOpen() const { return _isOpen; }
    GlobalBonusType GetGlobalBonusType() const { return _globalBonusType; }
    void Close();

private:
    bool _isOpen = false;
    GlobalBonusType _globalBonusType = GlobalBonusType::NONE;
};
