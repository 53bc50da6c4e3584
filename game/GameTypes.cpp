/*
 * Registers SoundManager by name itself and leaves the board, flow, tutorial and level marker
 * types to one function for each group.
 */
#include "GameTypes.h"

#include "Board/BoardTypes.h"
#include "Global/FlowTypes.h"
#include "Sound/SoundManager.h"
#include "Tutorial/TutorialTypes.h"
#include "UI/LevelMarkerTypes.h"
#include "engine/content/ComponentRegistry.h"

namespace huelink {

void RegisterGameTypes() {
    hl::ComponentRegistry::Register<SoundManager>("SoundManager");
    RegisterBoardTypes();
    RegisterFlowTypes();
    RegisterTutorialTypes();
    RegisterLevelMarkerTypes();
}

}  // namespace huelink
