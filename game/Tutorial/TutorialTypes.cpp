/*
 * Binds the tutorial's component classes to the names the component registry knows them by.
 */
#include "Tutorial/TutorialTypes.h"

#include "Tutorial/HandController.h"
#include "Tutorial/PopupTutorialMessage.h"
#include "Tutorial/TutorialController.h"
#include "Tutorial/TutorialElement.h"
#include "Tutorial/TutorialManager.h"
#include "Tutorial/TutorialMessageController.h"
#include "Tutorial/TutorialStep.h"
#include "engine/content/ComponentRegistry.h"

namespace huelink {

// The names are plain strings, so renaming a class in code leaves its registered name as it was.
// DataTutorial has no entry: it is no component, and TutorialManager builds its steps in code.
void RegisterTutorialTypes() {
    hl::ComponentRegistry::Register<TutorialManager>("TutorialManager");
    hl::ComponentRegistry::Register<HandController>("HandController");
    hl::ComponentRegistry::Register<TutorialController>("TutorialController");
    hl::ComponentRegistry::Register<TutorialStep>("TutorialStep");
    hl::ComponentRegistry::Register<TutorialElement>("TutorialElement");
    hl::ComponentRegistry::Register<TutorialMessageController>("TutorialMessageController");
    hl::ComponentRegistry::Register<PopupTutorialMessage>("PopupTutorialMessage");
}

}  // namespace huelink
