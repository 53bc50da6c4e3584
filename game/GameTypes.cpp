#include "GameTypes.h"

#include "Board/BoardTypes.h"
#include "Sound/SoundManager.h"
#include "engine/content/ComponentRegistry.h"

void RegisterGameTypes() {
    hl::ComponentRegistry::Register<SoundManager>("SoundManager");
    RegisterBoardTypes();
}
