#include "Global/DataState.h"

#include "Global/Constants.h"
#include "Global/LevelDatabase.h"

int DataState::GetCurrentLoopLevel() {
    const int level = LevelDatabase::GetCurrentLevel();
    int loopLevel = level % Constants::maxLevel;  // truncated: keeps the sign of level
    if (loopLevel == 0) {
        loopLevel = Constants::maxLevel;
    }
    currentLevel = loopLevel;
    return loopLevel;
}

bool DataState::IsPlaying() { return GameState == ::GameState::IN_GAME; }
bool DataState::IsMainMenu() { return GameState == ::GameState::MAIN_MENU; }
bool DataState::IsWin() { return GameState == ::GameState::WIN; }
bool DataState::IsLose() { return GameState == ::GameState::LOSE; }
bool DataState::IsEndLevelMenu() { return GameState == ::GameState::IS_END_LEVEL; }
