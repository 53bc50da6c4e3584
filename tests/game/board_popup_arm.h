#pragma once

#include "UI/PopupGlobalBonus.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

// Arms and disarms the bonus popup in tests, as its slides would, without a
// screen: the popup keeps its state private, and an explicit instantiation
// may name private members.
namespace boardtest {

using namespace huelink;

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

// A popup that slides needs a content rectangle to close; one without a
// slide has no such field.
template <class Popup>
void GivePopupContent(Popup& popup) {
    if constexpr (requires { popup.content = hl::Ref<hl::RectTransform>(); }) {
        const hl::Ref<hl::GameObject> content = popup.GetScene().CreateObject("PopupContent", &popup.GetTransform());
        popup.content = content->template AddComponent<hl::RectTransform>();
    }
}

}  // namespace boardtest
