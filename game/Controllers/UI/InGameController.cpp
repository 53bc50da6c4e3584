/*
 * Runs the screen of a level: starts the level's parts, slides the screen's elements in and out,
 * and shows the balance and short messages. StartGame starts the header, the spawner, the board
 * and the goal bar. When its intro ends, the goal bar calls OnIntroEnd, which sets the shared
 * DataState::GameState to IN_GAME, the value StartGame tests to turn a later call away. Awake
 * finds the goal bar that StartGame uses, so it has to run first.
 */
#include "Controllers/UI/InGameController.h"

#include <utility>

#include "Board/BoardController.h"
#include "Board/SpawnerController.h"
#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/LevelDatabase.h"
#include "Global/MoneyDatabase.h"
#include "Tutorial/TutorialManager.h"
#include "UI/AllTimeController.h"
#include "UI/GoalUIController.h"
#include "UI/UITweens.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/platform/Analytics.h"
#include "engine/scene/Scene.h"

namespace huelink {

void InGameController::Awake() {
    MenuController::Awake();
    _gameManager = GetScene().FindObjectOfType<GameManager>();
    _goalUIController = GetScene().FindObjectOfType<GoalUIController>();
    _mainCamera = hl::Camera::Main();
    _rectTransform = GetComponent<hl::RectTransform>();
}

void InGameController::Start() { RefreshMoney(); }

void InGameController::StartGame() {
    if (DataState::GameState == GameState::IN_GAME) {
        return;
    }
    hl::Analytics().GameStarted(std::to_string(LevelDatabase::GetCurrentLevel()));
    const hl::Scene& scene = GetScene();
    // The results are used directly, so the scene has to hold all three objects, and a goal bar as
    // well.
    scene.FindObjectOfType<AllTimeController>()->OnStart();
    scene.FindObjectOfType<SpawnerController>()->OnStart();
    scene.FindObjectOfType<BoardController>()->OnStart();
    _goalUIController->OnStart([this] { OnIntroEnd(); });
}

void InGameController::OnIntroEnd() {
    // The wait covers only the tutorial: the state below changes at once, half a second before the
    // tutorial starts. A scene without a tutorial skips that step.
    StartRoutine(DelayTask(0.5f, [this] {
        if (const hl::Ref<TutorialManager> tutorial = GetScene().FindObjectOfType<TutorialManager>()) {
            tutorial->OnStart();
        }
    }));
    DataState::GameState = GameState::IN_GAME;
}

void InGameController::Show(const bool isAnimate) {
    (void)isAnimate;
    content->SetActive(true);
    if (_isSlideDone) {
        return;
    }
    _isSlideDone = true;
    // Both anchors of an element go to the same point, so it ends pinned there: pause button top
    // left, level top centre, money top right. Every tween starts at 0.15 s and takes 0.5 s, so
    // all are in place at 0.65 s.
    hl::Tweens::NewSequence()
        .Insert(0.15f, AnchorMinTo(*pauseButton, {0.0f, 1.0f}, 0.5f))
        .Insert(0.15f, AnchorMaxTo(*pauseButton, {0.0f, 1.0f}, 0.5f))
        .Insert(0.15f, AnchorMinTo(*levelContainer, {0.5f, 1.0f}, 0.5f))
        .Insert(0.15f, AnchorMaxTo(*levelContainer, {0.5f, 1.0f}, 0.5f))
        .Insert(0.15f, AnchorMinTo(*moneyContainer, {1.0f, 1.0f}, 0.5f))
        .Insert(0.15f, AnchorMaxTo(*moneyContainer, {1.0f, 1.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch());
}

void InGameController::Hide(std::function<void()> onHide) {
    // The pause button and the money leave upwards (y = 2), the level leaves to the left (x =
    // -0.5). The last tweens run from 0.5 s to 1.0 s, and only then does the base switch the
    // content off and call onHide.
    hl::Tweens::NewSequence()
        .Insert(0.0f, AnchorMinTo(*pauseButton, {0.0f, 2.0f}, 0.5f))
        .Insert(0.5f, AnchorMaxTo(*pauseButton, {0.0f, 2.0f}, 0.5f))
        .Insert(0.5f, AnchorMinTo(*levelContainer, {-0.5f, 1.0f}, 0.5f))
        .Insert(0.5f, AnchorMaxTo(*levelContainer, {-0.5f, 1.0f}, 0.5f))
        .Insert(0.5f, AnchorMinTo(*moneyContainer, {1.0f, 2.0f}, 0.5f))
        .Insert(0.5f, AnchorMaxTo(*moneyContainer, {1.0f, 2.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch())
        .OnComplete([this, onHide] { MenuController::Hide(onHide); });
}

hl::Routine InGameController::DelayTask(const float duration, std::function<void()> onEnd) {
    return hl::Delay(duration, std::move(onEnd));
}

void InGameController::RefreshMoney() {
    if (moneyText) {
        moneyText->text = std::to_string(MoneyDatabase::GetMoney());
    }
}

void InGameController::DisplayWarningMessage(const std::string& text, const float duration) {
    if (!messageLabel) {
        return;
    }
    if (const hl::Ref<hl::Text> label = messageLabel->GetComponentInChildren<hl::Text>()) {
        label->text = text;
    }
    // The time on screen counts from the end of the growth. With a duration of 2 the label grows
    // for 0.5 s, stays for 2 s and shrinks for 0.5 s, 3 s in all. A duration of 0 leaves it up
    // until HideWarningMessage is called.
    ScaleTo(messageLabel->GetGameObject(), 1.0f, 0.5f).OnComplete([this, duration] {
        if (duration != 0.0f) {
            HideWarningMessage(duration);
        }
    });
}

void InGameController::HideWarningMessage(const float delay) {
    if (!messageLabel) {
        return;
    }
    ScaleTo(messageLabel->GetGameObject(), 0.0f, 0.5f).SetDelay(delay);
}

void InGameController::Fields(hl::FieldVisitor& visitor) {
    MenuController::Fields(visitor);
    visitor.Field("levelText", levelText);
    visitor.Field("moneyText", moneyText);
    visitor.Field("tutorialText", tutorialText);
    visitor.Field("pauseButton", pauseButton);
    visitor.Field("levelContainer", levelContainer);
    visitor.Field("messageLabel", messageLabel);
    visitor.Field("moneyContainer", moneyContainer);
}

}  // namespace huelink
