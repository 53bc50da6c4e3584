#pragma once

#include <functional>
#include <memory>

#include "Controllers/UI/MenuController.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace huelink {

class GameManager;
class InGameController;
class SettingsMenu;

// The first screen: chapter, level, coins, music, play and settings. Coming
// from a level (or at the very first launch) it starts the level at once.
class MainMenuController : public MenuController {
public:
    hl::Ref<hl::Image> backgruondTransition;
    hl::Ref<hl::Image> background;
    hl::Ref<hl::Image> shopNewIcon;
    hl::Ref<hl::Text> chapterText;
    hl::Ref<hl::Text> moneyText;
    hl::Ref<hl::RectTransform> header;
    hl::Ref<hl::RectTransform> playButton;
    hl::Ref<hl::RectTransform> levelContainer;
    hl::Ref<hl::RectTransform> moneyContainer;
    hl::Ref<hl::RectTransform> upgradeItemsContainer;

    // Once: starts the level at once when coming from a level, otherwise
    // plays the music and slides the menu in.
    void Show(bool isAnimate) override;
    // Fades to the transition image, then the base hide.
    void Hide(std::function<void()> onHide) override;
    void OnPlay();
    void OnSettings();
    // The stored level divided by 5, rounded up.
    int GetChapterText() const;
    std::shared_ptr<hl::Sprite> GetSpriteBackground() const;
    void RefreshMoney();

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;

private:
    hl::Ref<GameManager> _gameManager;
    hl::Ref<hl::RectTransform> _settingsContainer;
    hl::Ref<SettingsMenu> _settingsMenu;
    hl::Ref<InGameController> _inGameController;
    bool _isShow = false;
};

}  // namespace huelink
