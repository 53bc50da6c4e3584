/*
 * Registers the strip and its marker separately, since the markers are made from a prefab of their
 * own.
 */
#include "UI/LevelMarkerTypes.h"

#include "UI/LevelUIController.h"
#include "UI/LevelsIndicatorController.h"
#include "engine/content/ComponentRegistry.h"

namespace huelink {

void RegisterLevelMarkerTypes() {
    hl::ComponentRegistry::Register<LevelsIndicatorController>("LevelsIndicatorController");
    hl::ComponentRegistry::Register<LevelUIController>("LevelUIController");
}

}  // namespace huelink
