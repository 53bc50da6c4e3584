/*
 * Holds the armed bonus type and draws the popup for it. SetData fills the picture and texts and
 * stores the type, OnOpened marks the popup open, and OnClosed clears both.
 */
#include "UI/PopupGlobalBonus.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"

namespace huelink {

void PopupGlobalBonus::SetData(const GlobalBonusType globalBonusType) {
    const bool isClear = globalBonusType == GlobalBonusType::CLEAR;
    image->sprite = hl::Resources::Load<hl::Sprite>(std::string("Images/GlobalBonus/") +
                                                    (isClear ? "icon-bonus-2" : "icon-bonus-1"));
    title->text = isClear ? "Clear" : "Rotate";
    subtitle->text = isClear ? "Tap a block to clear it" : "Tap a block to flip it";
    // Stored before the popup opens, so the type can be set while IsOpen is still false.
    _globalBonusType = globalBonusType;
}

bool PopupGlobalBonus::IsShown() const { return content && content->GetGameObject().IsActiveSelf(); }

void PopupGlobalBonus::Dismiss() {
    Close();
    // Called directly to clear the type and the open flag without waiting for the slide; a further
    // call just writes the same two values.
    OnClosed();
}

void PopupGlobalBonus::OnOpened() { _isOpen = true; }

void PopupGlobalBonus::OnClosed() {
    _isOpen = false;
    _globalBonusType = GlobalBonusType::NONE;
}

void PopupGlobalBonus::Fields(hl::FieldVisitor& visitor) {
    PopupController::Fields(visitor);
    visitor.Field("image", image);
    visitor.Field("title", title);
    visitor.Field("subtitle", subtitle);
}

}  // namespace huelink
