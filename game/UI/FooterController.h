#pragma once

#include "Models/Enums/GlobalBonusType.h"
#include "engine/scene/Component.h"

namespace huelink {

class GlobalBonusController;
class PopupGlobalBonus;

// The footer with the two global bonus buttons and their popup.
class FooterController : public hl::Component {
public:
    hl::Ref<GlobalBonusController> globalBonus1;
    hl::Ref<GlobalBonusController> globalBonus2;
    hl::Ref<PopupGlobalBonus> popupGlobalBonus;

    // Redraws the bonus counts of its buttons.
    void RefreshCounts();
    // The popup shows the bonus and slides in.
    void OpenGlobalBonusPopup(GlobalBonusType globalBonusType);

    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
