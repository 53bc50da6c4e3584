/*
 * Asks for a win, a loss or a screen show at a moment when the game must not act on it, then
 * checks that the state, the stored level, the events and the screens stay as they were. Win and
 * Lose are called straight on the GameManager, so no board has to be played. A test that needs
 * IN_GAME launches with no opened mark and lands in level 1, while one that needs the menu calls
 * MarkOpenedBefore first.
 */
#include "Sound/SoundManager.h"
#include "engine/audio/AudioSource.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

using FlowGuards = FlowGame;

// Compares whole names and looks at root objects alone, so an object parented under another is not
// counted.
int CountRoots(hl::Scene& scene, const std::string& name) {
    int count = 0;
    for (const hl::Ref<hl::GameObject>& root : scene.GetRootObjects()) {
        count += root->GetName() == name ? 1 : 0;
    }
    return count;
}

TEST_F(FlowGuards, SecondWinIsIgnored) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    const hl::Ref<GameManager> manager = Only<GameManager>();
    manager->Win(0.5f);
    manager->Win(0.5f);
    Frames(1);
    EXPECT_EQ(DataState::GameState, GameState::IS_WINNING);
    // Two wins were asked for, so a second confetti root would mean that the second call ran
    // through.
    EXPECT_EQ(CountRoots(scene(), "VictoryConfetti"), 1);
    manager->Lose(LoseType::OUT_OF_MOVES);  // a loss during the win
    EXPECT_EQ(DataState::GameState, GameState::IS_WINNING);
    // While winning no screen shows; the header stays.
    Frames(2);
    EXPECT_FALSE(Only<InGameController>()->content->IsActiveSelf());
    EXPECT_FALSE(Only<MainMenuController>()->content->IsActiveSelf());
    EXPECT_TRUE(Only<AllTimeController>()->content->IsActiveSelf());
    ASSERT_TRUE(RunUntilState(GameState::WIN, 6.0));
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 2);
    // The win has moved the stored level from 1 to 2; the 3 s leave room for a late second
    // advance, which would read 3.
    Seconds(3.0);
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), 2);
    // One start and one finish; the refused win and loss add nothing.
    EXPECT_EQ(Events().size(), 2u);
}

TEST_F(FlowGuards, LossOutsideInGameIsIgnored) {
    MarkOpenedBefore();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    Frames(1);
    Only<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
    Frames(2);
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    // A loss that counts plays one haptic, as SecondLoseSendsNoSecondEvent expects, so an empty
    // list shows that this one did nothing.
    EXPECT_TRUE(Haptics().empty());
    Only<GameManager>()->Win(0.5f);
    Frames(2);
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
}

TEST_F(FlowGuards, SecondLoseSendsNoSecondEvent) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Only<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
    EXPECT_EQ(DataState::GameState, GameState::IS_LOSING);
    Frames(2);
    ASSERT_EQ(DataState::GameState, GameState::LOSE);
    const hl::Ref<LoseController> lose = Only<LoseController>();
    // Both ways in are tried, the screen's own Lose and the manager's, since either could send the
    // finish event again.
    lose->Lose(LoseType::OUT_OF_MOVES);
    Only<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
    Frames(2);
    EXPECT_EQ(Events(), (std::vector<hl::AnalyticsEvent>{Started("1"), Finished(false, "1")}));
    EXPECT_EQ(Haptics().size(), 1u);
}

// Shown on every frame of its state, a screen animates its entrance once.
TEST_F(FlowGuards, RepeatedShowsAnimateOnce) {
    MarkOpenedBefore();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    Seconds(1.5);
    const hl::Ref<MainMenuController> menu = Only<MainMenuController>();
    ASSERT_EQ(menu->header->GetAnchorMin(), glm::vec2(0.0f, 1.0f));
    // Out of its resting place by hand, the header works as a probe: a second entrance would move
    // the anchor away from 1.3 within the next second.
    menu->header->SetAnchorMin({0.0f, 1.3f});
    menu->Show(true);
    Seconds(1.0);
    EXPECT_EQ(menu->header->GetAnchorMin(), glm::vec2(0.0f, 1.3f));
    EXPECT_TRUE(Only<SoundManager>()->GetBackgroundAudioSource()->IsPlaying());

    // Needed because a loss outside IN_GAME is ignored.
    DataState::GameState = GameState::IN_GAME;  // as the level start leaves it
    const hl::Ref<LoseController> lose = Only<LoseController>();
    Only<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
    Seconds(1.0);
    ASSERT_NEAR(lose->background->color.a, 0.5f, 1e-4f);
    // The same probe for the lose screen: a fade played again would bring the alpha back towards
    // 0.5.
    lose->background->color.a = 0.0f;
    Seconds(1.0);
    EXPECT_FLOAT_EQ(lose->background->color.a, 0.0f);
    EXPECT_TRUE(lose->content->IsActiveSelf());
    EXPECT_FALSE(menu->content->IsActiveSelf());
}

}  // namespace
}  // namespace flowtest
