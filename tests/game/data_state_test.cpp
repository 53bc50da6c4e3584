/*
 * Checks how the stored level is folded into a loop of fifteen and how the state predicates read
 * the shared game state. Both are static, so each test builds on the FreshGame fixture and sets
 * the value it needs first.
 */
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "game_fresh.h"

using namespace huelink;

namespace {

struct LoopCase {
    int stored;
    int loop;
};

class LoopLevel : public FreshGame, public testing::WithParamInterface<LoopCase> {};

TEST_P(LoopLevel, FoldsTheStoredLevelAndKeepsIt) {
    LevelDatabase::SetCurrentLevel(GetParam().stored);
    EXPECT_EQ(DataState::GetCurrentLoopLevel(), GetParam().loop);
    // The call also leaves its result in currentLevel, so code reading that field sees the value
    // of the latest call.
    EXPECT_EQ(DataState::currentLevel, GetParam().loop);
}

// Multiples of 15, zero and -15 among them, become 15 rather than 0. Other negative levels keep
// their sign, so -16 gives -1.
INSTANTIATE_TEST_SUITE_P(Levels, LoopLevel,
                         testing::Values(LoopCase{1, 1}, LoopCase{14, 14}, LoopCase{15, 15}, LoopCase{16, 1},
                                         LoopCase{29, 14}, LoopCase{30, 15}, LoopCase{45, 15}, LoopCase{46, 1},
                                         LoopCase{0, 15}, LoopCase{-1, -1}, LoopCase{-14, -14}, LoopCase{-15, 15},
                                         LoopCase{-16, -1}));

using GameStatePredicates = FreshGame;

TEST_F(GameStatePredicates, EachMatchesOnlyItsState) {
    const GameState states[] = {GameState::MAIN_MENU,    GameState::IN_GAME,    GameState::WIN,
                                GameState::LOSE,         GameState::TUTORIAL,   GameState::IS_LOSING,
                                GameState::IS_END_LEVEL, GameState::IS_WINNING, GameState::IS_STARTING};
    // States without a predicate of their own, such as IS_LOSING, must turn all five false.
    for (const GameState state : states) {
        DataState::GameState = state;
        EXPECT_EQ(DataState::IsMainMenu(), state == GameState::MAIN_MENU);
        EXPECT_EQ(DataState::IsPlaying(), state == GameState::IN_GAME);
        EXPECT_EQ(DataState::IsWin(), state == GameState::WIN);
        EXPECT_EQ(DataState::IsLose(), state == GameState::LOSE);
        EXPECT_EQ(DataState::IsEndLevelMenu(), state == GameState::IS_END_LEVEL);
    }
}

TEST_F(GameStatePredicates, LoopLevelReadsTheStoreEveryTime) {
    LevelDatabase::SetCurrentLevel(16);
    EXPECT_EQ(DataState::GetCurrentLoopLevel(), 1);
    LevelDatabase::SetCurrentLevel(17);
    EXPECT_EQ(DataState::GetCurrentLoopLevel(), 2);
}

}  // namespace
