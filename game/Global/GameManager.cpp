#include "Global/GameManager.h"

#include "Utils/LevelHandlers.h"

void GameManager::Win(const float duration) { (void)duration; }

void GameManager::Lose() {}

std::shared_ptr<DataLevel> GameManager::GetDataLevel() {
    if (!_dataLevel) {
        _dataLevel = LevelHandlers::GetDataLevel();
    }
    return _dataLevel;
}
