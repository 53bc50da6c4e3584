#pragma once

#include "Models/Enums/GameState.h"

namespace huelink {

// The running game's shared state. It survives scene loads and starts afresh
// only with the process.
class DataState {
public:
    DataState() = delete;

    static inline huelink::GameState GameState = huelink::GameState::MAIN_MENU;
    static inline int currentLevel = 1;          // the last loop level returned
    static inline bool isFromNextLevel = false;  // start the level without waiting for the play button

    // The loop level 1..15 of the stored level (0 and multiples of 15 give
    // 15; a negative level gives its negative remainder). Also kept in
    // currentLevel.
    static int GetCurrentLoopLevel();

    static bool IsPlaying();
    static bool IsMainMenu();
    static bool IsWin();
    static bool IsLose();
    static bool IsEndLevelMenu();
};

}  // namespace huelink
