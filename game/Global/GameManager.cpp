/*
 * Picks the visible screen from DataState::GameState on every update and carries a level from play
 * to its win or lose screen. Awake looks up the controllers of the scene, and Start gathers the
 * screens that were found into the list the display methods walk. Win and Lose leave IN_GAME for
 * an in-between state, in which Update hides the screens, and reach the matching controller later
 * through delayed routines.
 */
#include "Global/GameManager.h"

#include <utility>

#include "Board/SpawnerController.h"
#include "Controllers/UI/InGameController.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "Global/DataState.h"
#include "Sound/SoundManager.h"
#include "UI/AllTimeController.h"
#include "UI/PauseController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/LevelHandlers.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/input/Input.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UI.h"

namespace huelink {

namespace {

// The end of a level is never shown frozen: a win or a loss asked for while
// paused (the give-up button acts while paused) runs the game again first,
// the pause button's icon and popup with it.
void ResumeIfPaused(const hl::Scene& scene) {
    const hl::Ref<PauseController> pause = scene.FindObjectOfType<PauseController>(true);
    // OnPause is called only while IsPause holds; a running game, or a scene without a pause
    // controller, is left as it is.
    if (pause && pause->IsPause()) {
        pause->OnPause();
    }
}

// Nothing is armed once the level has left play: a bonus popup open, or
// sliding in, when it ends slides away with it.
void DismissBonusPopup(const hl::Scene& scene) {
    const hl::Ref<PopupGlobalBonus> popup = scene.FindObjectOfType<PopupGlobalBonus>(true);
    if (popup && popup->IsShown()) {
        popup->Dismiss();
    }
}

}  // namespace

void GameManager::Awake() {
    Instance = hl::Ref<GameManager>(this);
    const hl::Scene& scene = GetScene();
    _winController = scene.FindObjectOfType<WinController>();
    _loseController = scene.FindObjectOfType<LoseController>();
    _mainMenuController = scene.FindObjectOfType<MainMenuController>();
    _inGameController = scene.FindObjectOfType<InGameController>();
    _allTimeController = scene.FindObjectOfType<AllTimeController>();
    _soundManager = scene.FindObjectOfType<SoundManager>();
}

void GameManager::Start() {
    // A scene without some screen (a test scene of the board) shows the others.
    for (const hl::Ref<MenuController>& menu :
         {hl::Ref<MenuController>(_mainMenuController), hl::Ref<MenuController>(_inGameController),
          hl::Ref<MenuController>(_loseController), hl::Ref<MenuController>(_winController)}) {
        if (menu) {
            _menuControllers.push_back(menu);
        }
    }
}

void GameManager::Update() {
    hl::Ref<MenuController> active;
    switch (DataState::GameState) {
    case GameState::MAIN_MENU: active = _mainMenuController; break;
    case GameState::LOSE: active = _loseController; break;
    case GameState::IN_GAME: active = _inGameController; break;
    case GameState::WIN: active = _winController; break;
    // TUTORIAL, IS_LOSING, IS_END_LEVEL, IS_WINNING and IS_STARTING end up here with no active
    // screen, so the contents are hidden. A state whose controller was not found in the scene ends
    // the same way.
    default: break;
    }
    if (active) {
        DisplayMenu(*active);
    } else {
        HideAllMenu();
    }
}

void GameManager::DisplayMenu(MenuController& activeMenu) {
    activeMenu.GetGameObject().SetActive(true);
    // Update comes through here every frame while the state lasts, so Show is called again and
    // again and has to cope with being repeated.
    activeMenu.Show(true);
    for (const hl::Ref<MenuController>& menu : _menuControllers) {
        if (menu.Get() != &activeMenu) {
            // Only the content goes off; the controller's own object is not switched off here.
            menu->content->SetActive(false);
        }
    }
}

void GameManager::HideAllMenu() {
    for (const hl::Ref<MenuController>& menu : _menuControllers) {
        menu->content->SetActive(false);
    }
}

void GameManager::Win(const float duration) {
    // The state changes before this method returns, so a second Win, or a Lose after a Win, stops
    // at its own check.
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    // Resuming has to come before the waits below: they count game time, which a pause would hold
    // still.
    ResumeIfPaused(GetScene());
    DismissBonusPopup(GetScene());
    DataState::GameState = GameState::IS_WINNING;
    hl::Instantiate(*hl::Resources::LoadTemplate("Prefabs/ParticleSystem/VictoryConfetti"));
    if (const hl::Ref<SoundManager> sound = GetScene().FindObjectOfType<SoundManager>()) {
        sound->PlaySound(SoundManager::Sound::VICTORY, false, 1.0f, 0.7f);
    }
    // Two waits with the spawner's end animation between them: for a duration of 1.0 the win
    // screen is asked for 0.5 s, plus the animation, plus 1.0 s after the call. The second wait
    // starts only when the spawner calls back.
    StartRoutine(DelayTask(0.5f, [this, duration] {
        const hl::Ref<SpawnerController> spawner = GetScene().FindObjectOfType<SpawnerController>();
        spawner->PlayEndLevel(
            [this, duration] { StartRoutine(DelayTask(duration, [this] { _winController->Win(); })); });
    }));
}

void GameManager::Lose(const LoseType loseType) {
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    ResumeIfPaused(GetScene());
    DismissBonusPopup(GetScene());
    // From here until the state changes again, further calls to Win and Lose are ignored.
    DataState::GameState = GameState::IS_LOSING;
    hl::Haptics().PlayFailure();
    StartRoutine(DelayTask(0.0f, [this, loseType] { _loseController->Lose(loseType); }));
}

// A missing action is not skipped here: calling it throws.
hl::Routine GameManager::DelayTask(const float duration, std::function<void()> action) {
    // The action moves into the callback, which then owns it. What the action captures by pointer,
    // such as `this` in Win, still has to outlive the wait.
    return hl::Delay(duration, [action = std::move(action)] { action(); });
}

std::shared_ptr<DataLevel> GameManager::GetDataLevel() {
    // This copy belongs to the manager, so LevelHandlers::ResetInstance does not clear it. A null
    // result is not remembered and is asked for again on the next call.
    if (!_dataLevel) {
        _dataLevel = LevelHandlers::GetDataLevel();
    }
    return _dataLevel;
}

bool GameManager::IsPointerOverUIElement() const {
    // Without an input state the answer is false.
    return hl::Input::State() != nullptr && hl::Input::State()->PointerOverUI();
}

}  // namespace huelink
