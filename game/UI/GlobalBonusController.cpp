/*
 * Draws one bonus button from the stored count, balance and level, and handles its two clicks, use
 * and buy. Awake sets the price and hooks the buy button, Start draws the count and then applies
 * the lock, and later changes arrive through RefreshCount. A buy stores its result first, redraws
 * this button and then has the header refresh. Using a bonus spends nothing here: it opens the
 * footer's popup.
 */
#include "UI/GlobalBonusController.h"

#include <string>

#include "Global/Constants.h"
#include "Global/DataState.h"
#include "Global/GlobalBonusDatabase.h"
#include "Global/LevelDatabase.h"
#include "Global/MoneyDatabase.h"
#include "Global/Saturate.h"
#include "UI/AllTimeController.h"
#include "UI/FooterController.h"
#include "Utils/RefusalShake.h"
#include "Utils/Shine.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {

const glm::vec4 kDisableColor(120.0f / 255.0f, 120.0f / 255.0f, 120.0f / 255.0f, 1.0f);
const glm::vec4 kEnableColor(1.0f, 0.0f, 0.0f, 1.0f);
const glm::vec4 kLockColor(1.0f, 200.0f / 255.0f, 0.0f, 1.0f);
const glm::vec4 kBuyColor(0.0f, 1.0f, 0.0f, 1.0f);
const glm::vec4 kBuyFadingColor(20.0f / 255.0f, 140.0f / 255.0f, 10.0f / 255.0f, 1.0f);
const glm::vec4 kWhite(1.0f);
// A refused buy shakes the buy button as a refused bonus box shakes the deck.

}  // namespace

void GlobalBonusController::Awake() {
    _footerController = GetComponentInParent<FooterController>(true);
    _button = GetComponentInChildren<hl::Button>();
    buyButton->AddListener([this] { OnBuyBonus(); });
    // CLEAR takes the second price, any other type the first. RefreshCount compares the balance
    // with it, so it is set here, ahead of the first redraw in Start.
    _price =
        globalBonusType == GlobalBonusType::CLEAR ? Constants::globalBonusBuyPrice2 : Constants::globalBonusBuyPrice1;
    if (const hl::Ref<hl::Text> label = buyButton->GetComponentInChildren<hl::Text>(true)) {
        label->text = std::to_string(_price);
    }
}

void GlobalBonusController::Start() {
    // _isLocked is still false here, so this may switch the buy button on for an empty count;
    // ManageLock has to come later so that Lock can switch it off again.
    RefreshCount();
    _lockSprite = hl::Resources::Load<hl::Sprite>("Images/icon-lock");
    _bonus1Sprite = hl::Resources::Load<hl::Sprite>("Images/GlobalBonus/icon-bonus-1");
    _bonus2Sprite = hl::Resources::Load<hl::Sprite>("Images/GlobalBonus/icon-bonus-2");
    // Needs the sprites loaded above, since Lock and Unlock each put one of them on the image.
    ManageLock();
}

void GlobalBonusController::ManageLock() {
    const int unlockLevel = globalBonusType == GlobalBonusType::CLEAR ? Constants::globalBonus2LevelUnlock
                                                                      : Constants::globalBonus1LevelUnlock;
    levelMaxText->text = "Level " + std::to_string(unlockLevel);
    // The unlock level itself counts as unlocked: if it were 5, level 4 would lock the button and
    // level 5 open it.
    if (LevelDatabase::GetCurrentLevel() < unlockLevel) {
        Lock();
    } else {
        Unlock();
    }
}

void GlobalBonusController::Lock() {
    _isLocked = true;
    countContainer->GetGameObject().SetActive(false);
    levelMaxText->GetGameObject().SetActive(true);
    buyButton->GetGameObject().SetActive(false);
    image->sprite = _lockSprite;
    image->color = kLockColor;
    _button->SetInteractable(false);
}

// Leaves the buy button as it is, because whether that shows depends on the count; the next
// RefreshCount decides it with _isLocked now false.
void GlobalBonusController::Unlock() {
    _isLocked = false;
    countContainer->GetGameObject().SetActive(true);
    levelMaxText->GetGameObject().SetActive(false);
    image->sprite = globalBonusType == GlobalBonusType::CLEAR ? _bonus2Sprite : _bonus1Sprite;
    // A white tint takes the lock colour off, so the bonus sprite shows in its own colours.
    image->color = kWhite;
    _button->SetInteractable(true);
}

void GlobalBonusController::RefreshCount() {
    const int count = GlobalBonusDatabase::GetGlobalBonus(globalBonusType);
    const int balance = MoneyDatabase::GetMoney();
    hl::GameObject& buy = buyButton->GetGameObject();
    // With a bonus in hand the buy button is only hidden. Its colours and Shine may be out of date
    // until a redraw finds the count at 0.
    if (count > 0) {
        countContainer->color = kEnableColor;
        buy.SetActive(false);
    } else {
        countContainer->color = kDisableColor;
        // A locked button shows no buy button, whatever the balance.
        buy.SetActive(!_isLocked);
        const hl::Ref<hl::Image> buyImage = buyButton->GetComponent<hl::Image>();
        const hl::Ref<Shine> shine = buy.GetComponent<Shine>();
        // A balance equal to the price is enough: at a price of 100, a balance of 100 enables the
        // button and 99 greys it.
        if (balance >= _price) {
            buyButton->SetInteractable(true);
            buyImage->color = kBuyColor;
            fadingBuyButton->color = kBuyFadingColor;
            // Redraws repeat, so the Shine is added only when none is there; otherwise each redraw
            // would stack another one.
            if (!shine) {
                buy.AddComponent<Shine>();
            }
        } else {
            buyButton->SetInteractable(false);
            buyImage->color = kDisableColor;
            fadingBuyButton->color = kDisableColor;
            if (shine) {
                GetScene().Destroy(*shine);
            }
        }
    }
    countText->text = std::to_string(count);
}

void GlobalBonusController::OnClick() {
    // Only a level in play can use a bonus: not its start, nor its end screens.
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    if (GlobalBonusDatabase::GetGlobalBonus(globalBonusType) >= 1) {
        _footerController->OpenGlobalBonusPopup(globalBonusType);
    }
}

void GlobalBonusController::OnBuyBonus() {
    // The balance is tested here as well: it may have fallen since the
    // button was drawn.
    const int balance = MoneyDatabase::GetMoney();
    if (balance < _price) {
        RefuseBuy();
        return;
    }
    // Balance and count are both stored before the redraws, which read them back. With a balance
    // of 250, a price of 100 and no bonus left, 150 and 1 are stored.
    MoneyDatabase::SetMoney(balance - _price);
    GlobalBonusDatabase::SetGlobalBonus(globalBonusType,
                                        SaturatingAdd(GlobalBonusDatabase::GetGlobalBonus(globalBonusType), 1));
    RefreshCount();
    // The header redraws the balance and, with it, every price-dependent button.
    GetScene().FindObjectOfType<AllTimeController>()->RefreshMoney();
}

void GlobalBonusController::RefuseBuy() {
    // One shake at a time: further refused taps do nothing, not even the haptic, until the running
    // shake completes.
    if (_isPlayUnableToBuyAnim) {
        return;
    }
    _isPlayUnableToBuyAnim = true;
    hl::Haptics().PlayFailure();
    // The callback runs later, when this component may be gone, so it tests a Ref instead of using
    // a bare this.
    const hl::Ref<GlobalBonusController> self(this);
    ShakeRefusal(buyButton->GetTransform()).OnComplete([self] {
        if (self) {
            self->_isPlayUnableToBuyAnim = false;
        }
    });
}

void GlobalBonusController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("globalBonusType", globalBonusType);
    visitor.Field("countText", countText);
    visitor.Field("levelMaxText", levelMaxText);
    visitor.Field("buyButton", buyButton);
    visitor.Field("fadingBuyButton", fadingBuyButton);
    visitor.Field("image", image);
    visitor.Field("countContainer", countContainer);
}

}  // namespace huelink
