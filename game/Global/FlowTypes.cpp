/*
 * Ties names written as strings to the C++ enum values, component types and member functions they
 * stand for, through three registries. RegisterFlowTypes is one flat run of calls that keeps no
 * state of its own and uses no result. The strings are typed by hand beside the identifiers, so a
 * rename in the code leaves the registered name as it was.
 */
#include "Global/FlowTypes.h"

#include "Controllers/UI/InGameController.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "Global/GameManager.h"
#include "Global/LoadingManager.h"
#include "Models/Enums/GlobalBonusType.h"
#include "Models/Enums/LoseType.h"
#include "Settings/SettingsMenu.h"
#include "Settings/SettingsMenuItem.h"
#include "UI/AllTimeController.h"
#include "UI/ButtonCustom.h"
#include "UI/EndGameButtonController.h"
#include "UI/FooterController.h"
#include "UI/GlobalBonusController.h"
#include "UI/GoalUIController.h"
#include "UI/PauseController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/Shine.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/EnumRegistry.h"
#include "engine/content/MethodRegistry.h"

namespace huelink {

void RegisterFlowTypes() {
    // A new GlobalBonusType value needs its own pair in this table to have a name; NONE is listed
    // like the others.
    hl::EnumRegistry::Register<GlobalBonusType>(
        "GlobalBonusType",
        {{"ROTATE", GlobalBonusType::ROTATE}, {"CLEAR", GlobalBonusType::CLEAR}, {"NONE", GlobalBonusType::NONE}});
    hl::EnumRegistry::Register<LoseType>("LoseType", {{"OUT_OF_MOVES", LoseType::OUT_OF_MOVES}});

    // The template argument picks the type and the string is the name it is registered under. The
    // compiler does not compare the two, so a misspelt name still builds.
    hl::ComponentRegistry::Register<LoadingManager>("LoadingManager");
    hl::ComponentRegistry::Register<GameManager>("GameManager");
    hl::ComponentRegistry::Register<MainMenuController>("MainMenuController");
    hl::ComponentRegistry::Register<InGameController>("InGameController");
    hl::ComponentRegistry::Register<WinController>("WinController");
    hl::ComponentRegistry::Register<LoseController>("LoseController");
    hl::ComponentRegistry::Register<AllTimeController>("AllTimeController");
    hl::ComponentRegistry::Register<GoalUIController>("GoalUIController");
    hl::ComponentRegistry::Register<EndGameButtonController>("EndGameButtonController");
    hl::ComponentRegistry::Register<PauseController>("PauseController");
    hl::ComponentRegistry::Register<FooterController>("FooterController");
    hl::ComponentRegistry::Register<PopupGlobalBonus>("PopupGlobalBonus");
    hl::ComponentRegistry::Register<GlobalBonusController>("GlobalBonusController");
    hl::ComponentRegistry::Register<SettingsMenu>("SettingsMenu");
    hl::ComponentRegistry::Register<SettingsMenuItem>("SettingsMenuItem");
    hl::ComponentRegistry::Register<ButtonCustom>("ButtonCustom");
    hl::ComponentRegistry::Register<Shine>("Shine");

    // Buttons of the scene may be bound to these.
    hl::MethodRegistry::Register<InGameController>("InGameController.OnSettings", &InGameController::OnSettings);
    hl::MethodRegistry::Register<InGameController>("InGameController.HideUIButtons", &InGameController::HideUIButtons);
    hl::MethodRegistry::Register<InGameController>("InGameController.ShowUIButtons", &InGameController::ShowUIButtons);
    // The class name in front of the dot keeps this entry apart from InGameController.OnSettings,
    // which has the same method name.
    hl::MethodRegistry::Register<MainMenuController>("MainMenuController.OnSettings", &MainMenuController::OnSettings);
    hl::MethodRegistry::Register<GlobalBonusController>("GlobalBonusController.OnClick",
                                                        &GlobalBonusController::OnClick);
    // The member pointer ties each entry to its method at compile time: renaming the method stops
    // the build here, while the string has to be kept in step by hand.
    hl::MethodRegistry::Register<SettingsMenu>("SettingsMenu.ToggleMenu", &SettingsMenu::ToggleMenu);
    hl::MethodRegistry::Register<SettingsMenu>("SettingsMenu.SoundClicked", &SettingsMenu::SoundClicked);
    hl::MethodRegistry::Register<SettingsMenu>("SettingsMenu.VibrateClicked", &SettingsMenu::VibrateClicked);
}

}  // namespace huelink
