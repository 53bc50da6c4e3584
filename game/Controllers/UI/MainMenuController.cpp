/*
 * Shows the first screen and hands over to InGameController when a level is to start. Awake finds
 * the settings menu and the in-game screen; Start fills the texts and the background and arms the
 * play button. A click on play runs OnPlay, whose Hide fades to the transition image, switches the
 * content off and then calls StartGame. Show can skip all that and call StartGame itself, so it
 * needs the reference found in Awake.
 */
#include "Controllers/UI/MainMenuController.h"

#include <string>

#include "Controllers/UI/InGameController.h"
#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/LevelDatabase.h"
#include "Global/MoneyDatabase.h"
#include "Settings/SettingsMenu.h"
#include "Sound/SoundManager.h"
#include "UI/UITweens.h"
#include "Utils/Shine.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace huelink {

void MainMenuController::Awake() {
    MenuController::Awake();
    _settingsMenu = GetComponentInChildren<SettingsMenu>(true);
    if (_settingsMenu) {
        // The listener holds its own reference to the settings menu, so it doesn't go through this
        // controller.
        const hl::Ref<SettingsMenu> settingsMenu = _settingsMenu;
        if (const hl::Ref<hl::Button> button = settingsMenu->GetComponent<hl::Button>()) {
            button->AddListener([settingsMenu] { settingsMenu->ToggleMenu(); });
        }
        _settingsContainer = settingsMenu->GetComponent<hl::RectTransform>();
    }
    _inGameController = GetScene().FindObjectOfType<InGameController>();
    _gameManager = GetScene().FindObjectOfType<GameManager>();
    playButton->GetGameObject().AddComponent<Shine>();
}

void MainMenuController::Start() {
    chapterText->text = "CHAPTER " + std::to_string(GetChapterText());
    background->sprite = GetSpriteBackground();
    RefreshMoney();
    const hl::Ref<hl::Button> button = playButton->GetComponent<hl::Button>();
    button->AddListener([this, button] {
        // Removing the listeners destroys this lambda: copy what it needs first.
        MainMenuController* const menu = this;
        const hl::Ref<hl::Button> playClick = button;  // NOLINT(performance-unnecessary-copy-initialization)
        // Removed before OnPlay, so the button works once: a second click during the half-second
        // fade can't start another hide and another level start.
        playClick->RemoveAllListeners();
        menu->OnPlay();
    });
    if (const hl::Ref<hl::Text> label = playButton->GetComponentInChildren<hl::Text>(true)) {
        label->text = "Level " + std::to_string(LevelDatabase::GetCurrentLevel());
    }
}

void MainMenuController::Show(const bool isAnimate) {
    (void)isAnimate;
    if (_isShow) {
        return;
    }
    _isShow = true;
    // On this path the menu's content isn't switched on and its music isn't started.
    if (DataState::isFromNextLevel) {
        _inGameController->StartGame();
        return;
    }
    if (const hl::Ref<SoundManager> sound = GetScene().FindObjectOfType<SoundManager>()) {
        sound->PlaySound(SoundManager::Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
    }
    content->SetActive(true);
    // The header comes down first, anchored across the full width of the top edge. The play button
    // follows from 0.5 s to 1.0 s and ends at the middle of the bottom edge.
    hl::Tweens::NewSequence()
        .Insert(0.0f, AnchorMinTo(*header, {0.0f, 1.0f}, 0.5f))
        .Insert(0.0f, AnchorMaxTo(*header, {1.0f, 1.0f}, 0.5f))
        .Insert(0.5f, AnchorMinTo(*playButton, {0.5f, 0.0f}, 0.5f))
        .Insert(0.5f, AnchorMaxTo(*playButton, {0.5f, 0.0f}, 0.5f))
        .SetTarget(GetGameObject().Watch());
}

void MainMenuController::Hide(std::function<void()> onHide) {
    hl::Tweens::NewSequence()
        .Append(FadeTo(*backgruondTransition, 1.0f, 0.5f))
        .SetTarget(GetGameObject().Watch())
        .OnComplete([this, onHide] { MenuController::Hide(onHide); });
}

void MainMenuController::OnPlay() {
    const hl::Ref<InGameController> inGame = _inGameController;
    // StartGame runs as the last step of the hide, after the fade has ended and the content is
    // off.
    Hide([inGame] { inGame->StartGame(); });
}

void MainMenuController::OnSettings() { _settingsMenu->ToggleMenu(); }

// Level 5 gives 5 / 5 + 0 = 1 and level 6 gives 6 / 5 + 1 = 2. The usual (level + 4) / 5 would
// overflow near the largest int. For zero and below, integer division already rounds towards zero,
// which is up: -7 / 5 is -1.
int MainMenuController::GetChapterText() const {
    const int level = LevelDatabase::GetCurrentLevel();
    // Five levels a chapter, counted from 1; written so that no level overflows.
    return level > 0 ? level / 5 + (level % 5 != 0 ? 1 : 0) : level / 5;
}

std::shared_ptr<hl::Sprite> MainMenuController::GetSpriteBackground() const {
    // The first part is made a std::string because two literals can't be joined with +. The path
    // doesn't depend on the chapter or the level.
    return hl::Resources::Load<hl::Sprite>(std::string("Images/SpriteBackground/") + "background");
}

void MainMenuController::RefreshMoney() {
    if (moneyText) {
        moneyText->text = std::to_string(MoneyDatabase::GetMoney());
    }
}

void MainMenuController::Fields(hl::FieldVisitor& visitor) {
    MenuController::Fields(visitor);
    visitor.Field("backgruondTransition", backgruondTransition);
    visitor.Field("background", background);
    visitor.Field("shopNewIcon", shopNewIcon);
    visitor.Field("chapterText", chapterText);
    visitor.Field("moneyText", moneyText);
    visitor.Field("header", header);
    visitor.Field("playButton", playButton);
    visitor.Field("levelContainer", levelContainer);
    visitor.Field("moneyContainer", moneyContainer);
    visitor.Field("upgradeItemsContainer", upgradeItemsContainer);
}

}  // namespace huelink
