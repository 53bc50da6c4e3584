#pragma once

#include <functional>

#include "Controllers/UI/MenuController.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huelink {

// The header: money counter, level label and reload button. Coins and
// reward texts live under its object, the wrong-move icon under `content`.
class AllTimeController : public MenuController {
public:
    hl::Ref<hl::RectTransform> footer;
    hl::Ref<hl::RectTransform> moneyContainer;
    hl::Ref<hl::Button> reloadButton;
    hl::Ref<hl::Text> moneyText;
    hl::Ref<hl::Text> levelText;
    hl::Ref<hl::GameObject> popupTutorialMessage;

    // Level label, cached balance, header shown.
    void OnStart();
    // Restarts the stored level through the loading scene, at any moment.
    void OnReload();
    // Cached balance + 1, stored at once, counter pulses and refreshes.
    void AddMoney();
    // The counter shows the stored balance, less the coins held back; the
    // bonus buttons redraw their buy buttons for it.
    void RefreshMoney();
    // Coins already stored that the counter leaves out until they are shown
    // (the win's reward, during its count-up).
    void HoldBackMoney(int coins);
    void ShowHeldBackMoney();
    // The cached balance becomes the stored balance.
    void RefreshCurrentMoneyVar();
    // Slides the footer in, then calls onEnd when given.
    void ShowFooter(std::function<void()> onEnd);
    void PlayReloadAnimation();
    void ShowMoneyContainer();
    void ShowTutorial() {}

    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isPlayReloadScaleAnim = false;
    bool _isPlayMoneyScaleAnim = false;
    int _currentMoney = 0;
    int _heldBackMoney = 0;
};

}  // namespace huelink
