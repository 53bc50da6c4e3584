#include "GameTypes.h"

#include "Board/BoardTypes.h"
#include "Sound/SoundManager.h"
#include "Tutorial/TutorialTypes.h"
#include "engine/content/ComponentRegistry.h"

void RegisterGameTypes() {
    hl::ComponentRegistry::Register<SoundManager>("SoundManager");
    RegisterBoardTypes();
    RegisterTutorialTypes();
}
