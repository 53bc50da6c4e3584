#pragma once

#include <functional>
#include <string>

#include "Controllers/UI/MenuController.h"
#include "engine/graphics/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace huelink {

class GameManager;
class GoalUIController;

// The screen of a running level, and the level start.
class InGameController : public MenuController {
public:
    hl::Ref<hl::Text> levelText;
    hl::Ref<hl::Text> moneyText;
    hl::Ref<hl::Text> tutorialText;
    hl::Ref<hl::RectTransform> pauseButton;
    hl::Ref<hl::RectTransform> levelContainer;
    hl::Ref<hl::RectTransform> messageLabel;
    hl::Ref<hl::RectTransform> moneyContainer;

    // The level start: event, header, deck, board, goal bar; IN_GAME once the
    // goal bar and the footer are in. Ignored in IN_GAME.
    void StartGame();
    // Content on; the first call also slides the playing elements in.
    void Show(bool isAnimate) override;
    void Hide(std::function<void()> onHide) override;
    // Waits `duration` seconds of game time, then calls onEnd when given.
    hl::Routine DelayTask(float duration, std::function<void()> onEnd);
    void RefreshMoney();
    void OnSettings() {}
    void DisplayWarningMessage(const std::string& text, float duration);
    void HideWarningMessage(float delay);
    void HideUIButtons() {}
    void ShowUIButtons() {}
    bool IsUIButtonsPressed() const { return true; }

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    // The end of the level start, once the goal bar's intro has ended.
    void OnIntroEnd();

    hl::Ref<GoalUIController> _goalUIController;
    hl::Ref<GameManager> _gameManager;
    hl::Ref<hl::Camera> _mainCamera;
    hl::Ref<hl::RectTransform> _rectTransform;
    bool _isSlideDone = false;
};

}  // namespace huelink
