/*
 * Covers the stretch between the start of a level and IN_GAME, and what the player may do on
 * either side of it. The start event marks the beginning and DataState::GameState the end, and
 * times are read from the game clock, so they follow the fixed frames. Presses go through the
 * scripted pointer at the screen position of a dealt group, so they take the same path as a
 * finger.
 */
#include "Board/DragObject.h"
#include "UI/GoalUIController.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

using FlowLevelStart = FlowGame;

// From the play press: the fade (0.5 s), then the start; IN_GAME about 0.9 s
// after the start, once the goal bar and the footer are in.
TEST_F(FlowLevelStart, InGameComesNineTenthsOfASecondAfterTheStart) {
    MarkOpenedBefore();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    Seconds(1.2);
    Click(*Only<MainMenuController>()->playButton);
    ASSERT_TRUE(RunUntil([this] { return !Events().empty(); }, 1.0));
    // Taken when the start event appears, so the fade before it is not part of the measured time.
    const double started = hl::Time::GameTime();
    EXPECT_TRUE(Only<AllTimeController>()->content->IsActiveInHierarchy());
    EXPECT_FALSE(Only<GoalUIController>()->IsAnimationDone());
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 2.0));
    // States are seen only between frames, hence a tolerance of 2.5 frames, about 0.04 s.
    EXPECT_NEAR(hl::Time::GameTime() - started, 0.9, 2.5 * kFrame);
    EXPECT_TRUE(Only<GoalUIController>()->IsAnimationDone());
    const hl::Ref<AllTimeController> header = Only<AllTimeController>();
    EXPECT_EQ(header->footer->GetAnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(header->footer->GetAnchorMax(), glm::vec2(1.0f, 0.1f));
    Frames(1);
    EXPECT_TRUE(Only<InGameController>()->content->IsActiveInHierarchy());
}

TEST_F(FlowLevelStart, PressesOnBlockGroupsWaitForInGame) {
    Launch();
    // The deck deals at the start of the intro; press a dealt group before IN_GAME.
    ASSERT_TRUE(RunUntil([this] {
        // The scene name is tested first, so the spawner is not looked up while the loading scene
        // is still current.
        return SceneName() == "MainScene" && Only<SpawnerController>()->GetLastBlockGroupController(0) &&
               !Only<SpawnerController>()->IsSpawning();
    }));
    // Had the level already reached IN_GAME, the refused press below would prove nothing.
    ASSERT_NE(DataState::GameState, GameState::IN_GAME);
    const hl::Ref<BlockGroupController> group = Only<SpawnerController>()->GetLastBlockGroupController(0);
    const glm::vec2 at = ScreenOf(group->GetTransform().GetPosition());
    pointer().PressAt(at);
    Frames(2);
    EXPECT_FALSE(group->GetDragObject()->isDragging);
    pointer().Release();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(0.3);
    // The counterpart: a like press after IN_GAME does lift a group, so the first one was refused
    // for its timing.
    const hl::Ref<BlockGroupController> other = Only<SpawnerController>()->GetLastBlockGroupController(1);
    pointer().PressAt(ScreenOf(other->GetTransform().GetPosition()));
    Frames(2);
    EXPECT_TRUE(other->GetDragObject()->isDragging);
    pointer().Release();
    Frames(2);
}

TEST_F(FlowLevelStart, SecondStartInGameChangesNothing) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const std::size_t dealt = Only<SpawnerController>()->GetBlockGroupControllers().size();
    // A start that ran again would send a second event or deal more groups within the next second.
    Only<InGameController>()->StartGame();
    Seconds(1.0);
    EXPECT_EQ(Events().size(), 1u);
    EXPECT_EQ(Only<SpawnerController>()->GetBlockGroupControllers().size(), dealt);
}

TEST_F(FlowLevelStart, InGameScreenSlidesItsElementsInOnce) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(1.0);
    const hl::Ref<InGameController> inGame = Only<InGameController>();
    // The entrance must have ended before the button is moved, or its own slide would overwrite
    // the probe value.
    EXPECT_EQ(inGame->pauseButton->GetAnchorMin(), glm::vec2(0.0f, 1.0f));
    // Moved away by hand, it stays: later shows do not slide again.
    inGame->pauseButton->SetAnchorMin({0.0f, 1.5f});
    Seconds(1.0);
    EXPECT_EQ(inGame->pauseButton->GetAnchorMin(), glm::vec2(0.0f, 1.5f));
    EXPECT_TRUE(inGame->content->IsActiveSelf());
}

}  // namespace
}  // namespace flowtest
