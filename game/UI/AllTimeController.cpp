/*
 * Drives the level header: its labels, the money counter, the reload button and the footer's
 * slide. _currentMoney is a running copy of the balance that AddMoney raises by one and writes
 * back, while the text shows the stored balance less the coins held back. After the balance
 * changes elsewhere, RefreshCurrentMoneyVar must run before the next AddMoney, which would
 * otherwise store a sum based on the old copy.
 */
#include "UI/AllTimeController.h"

#include <string>

#include "Global/LevelDatabase.h"
#include "Global/LoadingManager.h"
#include "Global/MoneyDatabase.h"
#include "Global/Saturate.h"
#include "UI/FooterController.h"
#include "UI/UITweens.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/Scene.h"

namespace huelink {

void AllTimeController::Start() {
    RefreshMoney();
    if (reloadButton) {
        reloadButton->AddListener([this] { OnReload(); });
    }
}

void AllTimeController::OnStart() {
    levelText->text = "Level " + std::to_string(LevelDatabase::GetCurrentLevel());
    _currentMoney = MoneyDatabase::GetMoney();
    Show(true);
}

void AllTimeController::OnReload() { LoadingManager::GoToLoadingMenu(); }

void AllTimeController::AddMoney() {
    _currentMoney = SaturatingAdd(_currentMoney, 1);
    // The deck's test scenes build a header without a money counter.
    if (!_isPlayMoneyScaleAnim && moneyContainer) {
        // Coins that arrive during the 0.2 s bounce still count but start no second one; the flag
        // falls only once the counter has shrunk back.
        _isPlayMoneyScaleAnim = true;
        hl::GameObject& counter = moneyContainer->GetGameObject();
        ScaleTo(counter, 1.25f, 0.1f).OnComplete([this, &counter] {
            ScaleTo(counter, 1.0f, 0.1f).OnComplete([this] { _isPlayMoneyScaleAnim = false; });
        });
    }
    // Stored first, because RefreshMoney reads the balance back from the database.
    MoneyDatabase::SetMoney(_currentMoney);
    RefreshMoney();
}

void AllTimeController::RefreshMoney() {
    if (moneyText) {
        // With a balance of 120 and 20 held back the text reads 100; the stored balance is
        // untouched.
        moneyText->text = std::to_string(SaturatingAdd(MoneyDatabase::GetMoney(), -_heldBackMoney));
    }
    // Every change of the balance comes here: the bonus buy buttons follow it.
    if (const hl::Ref<FooterController> footerController = GetScene().FindObjectOfType<FooterController>()) {
        footerController->RefreshCounts();
    }
}

// The amount replaces the earlier one: 20 and then 5 holds back 5, not 25.
void AllTimeController::HoldBackMoney(const int coins) {
    _heldBackMoney = coins;
    RefreshMoney();
}

void AllTimeController::ShowHeldBackMoney() { HoldBackMoney(0); }

void AllTimeController::RefreshCurrentMoneyVar() { _currentMoney = MoneyDatabase::GetMoney(); }

void AllTimeController::ShowFooter(std::function<void()> onEnd) {
    // Both anchors start at 0.15 s and move together for 0.5 s, so onEnd is called after 0.65 s.
    hl::Tweens::NewSequence()
        .Insert(0.15f, AnchorMinTo(*footer, {0.0f, 0.0f}, 0.5f))
        .Insert(0.15f, AnchorMaxTo(*footer, {1.0f, 0.1f}, 0.5f))
        .SetTarget(GetGameObject().Watch())
        .OnComplete([onEnd] {
            if (onEnd) {
                onEnd();
            }
        });
}

void AllTimeController::PlayReloadAnimation() {
    if (_isPlayReloadScaleAnim) {
        return;
    }
    // The pulse below loops without end, so the flag keeps a second call from starting another on
    // the same button.
    _isPlayReloadScaleAnim = true;
    ScaleTo(reloadButton->GetGameObject(), 1.25f, 0.4f).SetLoops(-1, hl::LoopType::Yoyo);
}

void AllTimeController::ShowMoneyContainer() {
    hl::Tweens::NewSequence()
        .Insert(0.15f, AnchorMinTo(*moneyContainer, {1.0f, 0.0f}, 0.5f))
        .Insert(0.15f, AnchorMaxTo(*moneyContainer, {1.0f, 0.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch());
}

void AllTimeController::Fields(hl::FieldVisitor& visitor) {
    MenuController::Fields(visitor);
    visitor.Field("footer", footer);
    visitor.Field("moneyContainer", moneyContainer);
    visitor.Field("reloadButton", reloadButton);
    visitor.Field("moneyText", moneyText);
    visitor.Field("levelText", levelText);
    visitor.Field("popupTutorialMessage", popupTutorialMessage);
}

}  // namespace huelink
