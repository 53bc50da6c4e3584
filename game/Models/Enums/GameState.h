/*
 * Names the phases of the game, from which GameManager picks the visible screen.
 */
#pragma once

#include <cstdint>

namespace huelink {

enum class GameState : std::int32_t {
    MAIN_MENU = 0,
    IN_GAME = 1,
    WIN = 2,
    LOSE = 3,
    TUTORIAL = 4,
    IS_LOSING = 5,
    IS_END_LEVEL = 6,
    IS_WINNING = 7,
    IS_STARTING = 8,
};

}  // namespace huelink
