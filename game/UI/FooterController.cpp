/*
 * Passes requests on to the parts that content wires in through Fields: count redraws go to the
 * two bonus buttons, a chosen bonus to the popup.
 */
#include "UI/FooterController.h"

#include "UI/GlobalBonusController.h"
#include "UI/PopupGlobalBonus.h"
#include "engine/content/FieldVisitor.h"

namespace huelink {

void FooterController::RefreshCounts() {
    // Test scenes of the board hold a footer without buttons.
    if (globalBonus1) {
        globalBonus1->RefreshCount();
    }
    if (globalBonus2) {
        globalBonus2->RefreshCount();
    }
}

void FooterController::OpenGlobalBonusPopup(const GlobalBonusType globalBonusType) {
    // SetData comes first, so the popup already shows this bonus when it starts to slide in.
    popupGlobalBonus->SetData(globalBonusType);
    popupGlobalBonus->Open();
}

void FooterController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("globalBonus1", globalBonus1);
    visitor.Field("globalBonus2", globalBonus2);
    visitor.Field("popupGlobalBonus", popupGlobalBonus);
}

}  // namespace huelink
