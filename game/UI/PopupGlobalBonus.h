#pragma once

#include "Controllers/UI/PopupController.h"
#include "Models/Enums/GlobalBonusType.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace huelink {

// The popup that arms a global bonus while it is open.
class PopupGlobalBonus : public PopupController {
public:
    hl::Ref<hl::Image> image;
    hl::Ref<hl::Text> title;
    hl::Ref<hl::Text> subtitle;

    // Picture, title and subtitle of the bonus; the armed type.
    void SetData(GlobalBonusType globalBonusType);
    // Open from the end of its opening slide to the end of its closing slide.
    bool IsOpen() const { return _isOpen; }
    // On the screen: open, or sliding in or out.
    bool IsShown() const;
    // Slides out as Close does, disarmed at once: the level has left play.
    void Dismiss();
    GlobalBonusType GetGlobalBonusType() const { return _globalBonusType; }

    void OnClosed() override;
    void OnOpened() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    GlobalBonusType _globalBonusType = GlobalBonusType::NONE;
    bool _isOpen = false;
};

}  // namespace huelink
