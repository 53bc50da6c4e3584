/*
 * Prepares the shared state for the main scene and loads that scene while a slider and a label
 * follow the progress. Awake restores the time scale and plans the reminders; Start then checks
 * the stored level, resets the game state and starts LoadSceneCoroutine. GoToLoadingMenu is the
 * static way back into the loading scene.
 */
#include "Global/LoadingManager.h"

#include <cmath>
#include <iostream>
#include <memory>

#include "Global/Constants.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Notifications/NotificationService.h"
#include "Utils/LevelHandlers.h"
#include "engine/content/Engine.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/KeyValueStore.h"

namespace huelink {

namespace {

// Compared with the shown progress, which only follows the reported one. The load therefore has to
// report this much while activation is held back, or the scene would never be let in.
constexpr float kActivationProgress = 0.9f;

}  // namespace

void LoadingManager::GoToLoadingMenu() {
    LevelHandlers::ResetInstance();
    DataState::isFromNextLevel = true;
    hl::Engine::Current().LoadScene("Loading");
}

float LoadingManager::MoveProgress(const float progress, const float reported, const float deltaTime) {
    // With a deltaTime of 0.02, a progress of 0.50 towards 0.90 becomes 0.52, and 0.89 lands on
    // 0.90 instead of overshooting. The bar moves by at most 1.0 per second, so even an instant
    // load takes about 0.9 s to reach activation.
    if (std::fabs(reported - progress) <= deltaTime) {
        return reported;
    }
    return reported > progress ? progress + deltaTime : progress - deltaTime;
}

std::string LoadingManager::PercentageText(const float progress) {
    return std::to_string(static_cast<int>(progress * 100.0f)) + " %";
}

void LoadingManager::Awake() {
    Instance = hl::Ref<LoadingManager>(this);
    // A scene left while paused would otherwise freeze this scene's progress.
    hl::Time::SetTimeScale(1.0f);
    NotificationService::Initialize();
}

void LoadingManager::StartAtLevelOneWithoutDesign() {
    // The catalogue keeps its step-less design for such a level; the board
    // could load no step of it, so no start would ever get past it.
    const std::shared_ptr<DataLevel> design = LevelHandlers::GetDataLevel();
    const bool playable = design->dataSteps && !design->dataSteps->empty();
    // The cached design was fetched only for this check. Dropping it keeps a design of the old
    // level from being served after the level changes to 1; the local pointer keeps it alive for
    // the message below.
    LevelHandlers::ResetInstance();
    if (playable) {
        return;
    }
    std::cerr << "huelink: the stored level " << design->level << " has no level design; starting at level 1\n";
    LevelDatabase::SetCurrentLevel(1);
}

void LoadingManager::Start() {
    StartAtLevelOneWithoutDesign();
    DataState::GameState = GameState::MAIN_MENU;
    // -1 means the key was never written, so this is the first start. Storing 0 makes the branch
    // run once.
    if (hl::Store().GetInt(Constants::firstOpenKey, -1) == -1) {
        DataState::isFromNextLevel = true;
        hl::Store().SetInt(Constants::firstOpenKey, 0);
    }
    hl::Input::SetMultiTouchEnabled(false);
    if (Constants::isPromotionalVideo) {
        hl::Engine::Current().LoadScene("MainSceneLevelVideo");
        return;
    }
    StartRoutine(LoadSceneCoroutine());
}

hl::Routine LoadingManager::LoadSceneCoroutine() {
    const std::shared_ptr<hl::AsyncOperation> load = hl::Engine::Current().LoadSceneAsync("MainScene");
    // Held back from the start, so that a fast load cannot switch scenes before the bar has caught
    // up.
    load->allowSceneActivation = false;
    _progress = 0.0f;
    slider->SetValue(0.0f);
    while (!load->IsDone()) {
        _progress = MoveProgress(_progress, load->GetProgress(), hl::Time::DeltaTime());
        slider->SetValue(_progress);
        if (_progress >= kActivationProgress) {
            slider->SetValue(1.0f);
            load->allowSceneActivation = true;
        }
        percentage->text = PercentageText(_progress);
        co_await hl::NextFrame();
    }
}

void LoadingManager::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("slider", slider);
    visitor.Field("percentage", percentage);
}

}  // namespace huelink
