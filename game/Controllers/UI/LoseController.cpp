/*
 * Records a lost level and shows its screen. Lose sets the shared game state, sends the event and
 * sets the title, while Show only animates; each has its own guard, so a repeated call of either
 * does nothing. Retry goes through the loading menu, not straight into a level.
 */
#include "Controllers/UI/LoseController.h"

#include <string>

#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Global/LoadingManager.h"
#include "UI/UITweens.h"
#include "Utils/Shine.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/platform/Analytics.h"
#include "engine/ui/Button.h"

namespace huelink {

void LoseController::Awake() {
    MenuController::Awake();
    retryButton->GetComponent<hl::Button>()->AddListener([this] { OnRetry(); });
    TurnForever(sunBurstImage->GetTransform());
}

void LoseController::Lose(const LoseType loseType) {
    if (DataState::IsLose()) {
        return;
    }
    DataState::GameState = GameState::LOSE;
    ScaleTo(failImage->GetGameObject(), 1.5f, 0.25f);
    hl::Analytics().GameFinished(false, 0, std::to_string(LevelDatabase::GetCurrentLevel()));
    // Another lose type keeps the text the title already has.
    if (loseType == LoseType::OUT_OF_MOVES) {
        titleText->text = "Out of Moves!";
    }
}

void LoseController::Show(const bool isAnimate) {
    (void)isAnimate;
    if (_isShow) {
        return;
    }
    _isShow = true;
    content->SetActive(true);
    // The background fades until 0.5 s, the middle content grows until 0.7 s, and the retry button
    // follows from 1.5 s to 1.7 s. Shine is added last, when the button has its full size.
    hl::Tweens::NewSequence()
        .Insert(0.0f, FadeTo(*background, 0.5f, 0.5f))
        .Insert(0.5f, ScaleTo(middleContent->GetGameObject(), 1.0f, 0.2f))
        .Insert(1.5f, ScaleTo(retryButton->GetGameObject(), 1.0f, 0.2f))
        .SetTarget(GetGameObject().Watch())
        .OnComplete([this] { retryButton->GetGameObject().AddComponent<Shine>(); });
}

void LoseController::OnRetry() { LoadingManager::GoToLoadingMenu(); }

void LoseController::Fields(hl::FieldVisitor& visitor) {
    MenuController::Fields(visitor);
    visitor.Field("failImage", failImage);
    visitor.Field("background", background);
    visitor.Field("titleText", titleText);
    visitor.Field("middleContent", middleContent);
    visitor.Field("retryButton", retryButton);
    visitor.Field("sunBurstImage", sunBurstImage);
}

}  // namespace huelink
