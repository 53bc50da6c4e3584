#pragma once

#include <memory>

#include "Models/Enums/GlobalBonusType.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace huelink {

class FooterController;

// One global bonus button of the footer: its count, its lock until the
// unlock level, and a buy button while the count is used up.
class GlobalBonusController : public hl::Component {
public:
    GlobalBonusType globalBonusType = GlobalBonusType::ROTATE;
    hl::Ref<hl::Text> countText;
    hl::Ref<hl::Text> levelMaxText;
    hl::Ref<hl::Button> buyButton;
    hl::Ref<hl::Image> fadingBuyButton;
    hl::Ref<hl::Image> image;
    hl::Ref<hl::Image> countContainer;

    // Count, badge and buy button from the stored count and balance.
    void RefreshCount();
    // Arms the bonus through the popup when one is left.
    void OnClick();
    // Spends the price on one more bonus; short of the price, a failure
    // haptic and a shake of the buy button, and nothing is stored.
    void OnBuyBonus();
    void Lock();
    void Unlock();

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    void ManageLock();
    void RefuseBuy();

    hl::Ref<FooterController> _footerController;
    hl::Ref<hl::Button> _button;
    std::shared_ptr<hl::Sprite> _lockSprite;
    std::shared_ptr<hl::Sprite> _bonus1Sprite;
    std::shared_ptr<hl::Sprite> _bonus2Sprite;
    int _price = 0;
    bool _isLocked = false;
    bool _isPlayUnableToBuyAnim = false;
};

}  // namespace huelink
