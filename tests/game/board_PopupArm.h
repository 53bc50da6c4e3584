#pragma once

#include "UI/PopupGlobalBonus.h"

// Arms and disarms the bonus popup in tests, as its slides would, without a
// screen: the popup keeps its state private, and an explicit instantiation
// may name private members.
namespace boardtest {

void ArmPopup(PopupGlobalBonus& popup, GlobalBonusType type);
void DisarmPopup(PopupGlobalBonus& popup);

template <bool PopupGlobalBonus::*IsOpen, GlobalBonusType PopupGlobalBonus::*Type>
struct PopupAccess {
    friend void ArmPopup(PopupGlobalBonus& popup, const GlobalBonusType type) {
        popup.*IsOpen = true;
        popup.*Type = type;
    }
    friend void DisarmPopup(PopupGlobalBonus& popup) {
        popup.*IsOpen = false;
        popup.*Type = GlobalBonusType::NONE;
    }
};

template struct PopupAccess<&PopupGlobalBonus::_isOpen, &PopupGlobalBonus::_globalBonusType>;

}  // namespace boardtest
