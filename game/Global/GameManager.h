#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Models/DataLevel.h"
#include "Models/Enums/LoseType.h"
#include "engine/scene/Component.h"

namespace huelink {

class AllTimeController;
class InGameController;
class LoseController;
class MainMenuController;
class MenuController;
class SoundManager;
class WinController;

// Shows the screen of the current game state every frame and runs the two
// ends of a level.
class GameManager : public hl::Component {
public:
    static inline hl::Ref<GameManager> Instance;

    // Switches the screen's object on, shows it, and switches every other
    // screen's content off.
    void DisplayMenu(MenuController& activeMenu);
    void HideAllMenu();

    // Starts the win when the state is IN_GAME; ignored otherwise.
    void Win(float duration);
    // Starts the loss when the state is IN_GAME; ignored otherwise.
    void Lose(LoseType loseType);

    // Waits `duration` seconds of game time, then calls `action`.
    hl::Routine DelayTask(float duration, std::function<void()> action);

    // The current level's design, fetched once.
    std::shared_ptr<DataLevel> GetDataLevel();

    hl::Ref<InGameController> GetInGameController() const { return _inGameController; }
    hl::Ref<AllTimeController> GetAllTimeController() const { return _allTimeController; }
    hl::Ref<SoundManager> GetSoundManager() const { return _soundManager; }
    // Whether a UI element on the layer named "UI" lies under the pointer.
    bool IsPointerOverUIElement() const;

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    hl::Ref<WinController> _winController;
    hl::Ref<LoseController> _loseController;
    hl::Ref<MainMenuController> _mainMenuController;
    hl::Ref<InGameController> _inGameController;
    hl::Ref<AllTimeController> _allTimeController;
    std::shared_ptr<DataLevel> _dataLevel;
    hl::Ref<SoundManager> _soundManager;
    std::vector<hl::Ref<MenuController>> _menuControllers;
};

}  // namespace huelink
