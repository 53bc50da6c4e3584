/*
 * Starts a real board from test content and checks that the first deal leaves three groups and a
 * centred step.
 */
#include "board_fixture.h"

namespace boardtest {
namespace {

class BoardSmoke : public BoardScene {};

TEST_F(BoardSmoke, LoadsDealsAndShowsTheFirstStep) {
    Load(1, 1, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    EXPECT_EQ(Spawner().GetBlockGroupControllers().size(), 3u);
    EXPECT_NEAR(Find("Step").GetTransform().GetPosition().x, 0.0f, 1e-3f);
    const hl::Ref<BlockGroupController> top = Top(0);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->GetTransform().GetLocalScale().x, 0.85f, 1e-3f);
}

}  // namespace
}  // namespace boardtest

namespace boardtest {
namespace {

TEST_F(BoardSmoke, LeavingTheSceneNeitherLoadsAStepNorAsksForTheWin) {
    Load(4, 2, {"RGB", "GGG", "BBB"});
    StartAndSettle();
    DataState::GameState = GameState::IN_GAME;
    // Reloading destroys the current step's objects just as clearing them would; the state must
    // stay IN_GAME, because only a played-out step may ask for the win.
    EXPECT_NO_THROW(engine().LoadSceneNow("BoardTest"));
    Frames(2);
    EXPECT_EQ(TryFind("Step"), nullptr);
    EXPECT_EQ(DataState::GameState, GameState::IN_GAME);
}

}  // namespace
}  // namespace boardtest
