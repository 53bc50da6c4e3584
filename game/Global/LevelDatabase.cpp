/*
 * Keeps the level number under one key of the key-value store; neither method checks or limits the
 * value.
 */
#include "Global/LevelDatabase.h"

#include "Global/Constants.h"
#include "engine/platform/KeyValueStore.h"

namespace huelink {

int LevelDatabase::GetCurrentLevel() { return hl::Store().GetInt(Constants::currentLevelKey, 1); }

void LevelDatabase::SetCurrentLevel(const int level) { hl::Store().SetInt(Constants::currentLevelKey, level); }

}  // namespace huelink
