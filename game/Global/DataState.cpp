/*
 * Folds the stored level number, which grows without limit, into a repeating range, and answers
 * yes-or-no questions about the shared game state.
 */
#include "Global/DataState.h"

#include "Global/Constants.h"
#include "Global/LevelDatabase.h"

namespace huelink {

int DataState::GetCurrentLoopLevel() {
    const int level = LevelDatabase::GetCurrentLevel();
    int loopLevel = level % Constants::maxLevel;  // truncated: keeps the sign of level
    // The last level of each round has remainder 0: level 30 gives 0 and becomes 15, level 31
    // gives 1.
    if (loopLevel == 0) {
        loopLevel = Constants::maxLevel;
    }
    currentLevel = loopLevel;
    return loopLevel;
}

bool DataState::IsPlaying() { return GameState == huelink::GameState::IN_GAME; }
bool DataState::IsMainMenu() { return GameState == huelink::GameState::MAIN_MENU; }
bool DataState::IsWin() { return GameState == huelink::GameState::WIN; }
bool DataState::IsLose() { return GameState == huelink::GameState::LOSE; }
bool DataState::IsEndLevelMenu() { return GameState == huelink::GameState::IS_END_LEVEL; }

}  // namespace huelink
