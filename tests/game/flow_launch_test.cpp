/*
 * Follows a launch from the loading scene to the menu or into a level, depending on what the store
 * holds. Without the first-opening mark the game goes straight into the level; with it the menu
 * shows and waits for the play button. The parameterised suites store a level before the launch,
 * because the launch reads it, and check the labels and the level that is really played. Events
 * serve as the sign that a level has started.
 */
#include "Sound/SoundManager.h"
#include "Utils/LevelHandlers.h"
#include "engine/audio/AudioSource.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

using FlowLaunch = FlowGame;

TEST_F(FlowLaunch, FirstLaunchStartsLevelOneWithoutTheMenu) {
    Launch();
    // The default of -1 tells a missing key from a stored 0: loading the scene writes nothing yet,
    // the first frame does.
    EXPECT_EQ(hl::Store().GetInt(Constants::firstOpenKey, -1), -1);
    Frames(1);
    EXPECT_EQ(hl::Store().GetInt(Constants::firstOpenKey, -1), 0);
    EXPECT_TRUE(DataState::isFromNextLevel);
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    const hl::Ref<MainMenuController> menu = Only<MainMenuController>();
    bool menuShown = false;
    ASSERT_TRUE(RunUntil([&] {
        // Sampled on every frame and latched, so a menu that shows for a single frame is caught
        // too; a look after the wait would miss it.
        menuShown = menuShown || menu->content->IsActiveInHierarchy();
        return DataState::GameState == GameState::IN_GAME;
    }));
    EXPECT_FALSE(menuShown);
    EXPECT_EQ(Events(), std::vector<hl::AnalyticsEvent>{Started("1")});
    EXPECT_EQ(TextOf(Only<AllTimeController>()->levelText), "Level 1");
    // The menu started no music.
    EXPECT_FALSE(Only<SoundManager>()->GetBackgroundAudioSource()->GetClip());
}

TEST_F(FlowLaunch, LaterLaunchShowsTheMenuAndWaitsForPlay) {
    MarkOpenedBefore();
    Launch();
    EXPECT_FALSE(DataState::isFromNextLevel);
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    // Long enough to show that the menu does not start the level by itself.
    Seconds(3.0);
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
    const hl::Ref<MainMenuController> menu = Only<MainMenuController>();
    EXPECT_TRUE(menu->content->IsActiveInHierarchy());
    EXPECT_TRUE(Events().empty());
    EXPECT_EQ(TextOf(menu->chapterText), "CHAPTER 1");
    EXPECT_EQ(TextOf(menu->playButton->GetComponentInChildren<hl::Text>(true)), "Level 1");
    const hl::Ref<hl::AudioSource> music = Only<SoundManager>()->GetBackgroundAudioSource();
    EXPECT_TRUE(music->GetClip());
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_EQ(menu->playButton->GetAnchorMin(), glm::vec2(0.5f, 0.0f));

    Click(*menu->playButton);
    Click(*menu->playButton);  // the play button acts once
    // The fade of 0.5 s, then the level start.
    Seconds(0.4);
    // The two clicks run four frames, about 0.07 s, which with the 0.4 s makes about 0.47 s: still
    // inside the fade, so no start may have been sent.
    EXPECT_TRUE(Events().empty());
    ASSERT_TRUE(RunUntil([this] { return !Events().empty(); }, 0.3));
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 1.0));
    Seconds(1.0);
    // The extra second would let a start from the second press arrive; a single event shows that
    // it had no effect.
    EXPECT_EQ(Events(), std::vector<hl::AnalyticsEvent>{Started("1")});
    EXPECT_FALSE(menu->content->IsActiveSelf());
}

struct ChapterCase {
    int level;
    const char* chapter;
};

// Uses WithParamInterface because FlowGame already brings the gtest Test base, which TestWithParam
// would add a second time.
class FlowChapter : public FlowGame, public testing::WithParamInterface<ChapterCase> {};

TEST_P(FlowChapter, MenuShowsTheChapterAndTheLevel) {
    LevelDatabase::SetCurrentLevel(GetParam().level);
    MarkOpenedBefore();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    Frames(2);
    const hl::Ref<MainMenuController> menu = Only<MainMenuController>();
    EXPECT_EQ(TextOf(menu->chapterText), GetParam().chapter);
    EXPECT_EQ(TextOf(menu->playButton->GetComponentInChildren<hl::Text>(true)),
              "Level " + std::to_string(GetParam().level));
}

// The expected chapter is the level divided by 5, rounded up: 5 gives 1, 6 gives 2, 11 gives 3,
// and -15 gives -3. The last two cases sit at the top of int, where adding 4 before the division
// would overflow.
INSTANTIATE_TEST_SUITE_P(Levels, FlowChapter,
                         testing::Values(ChapterCase{1, "CHAPTER 1"}, ChapterCase{5, "CHAPTER 1"},
                                         ChapterCase{6, "CHAPTER 2"}, ChapterCase{11, "CHAPTER 3"},
                                         ChapterCase{0, "CHAPTER 0"}, ChapterCase{-15, "CHAPTER -3"},
                                         ChapterCase{2147483646, "CHAPTER 429496730"},
                                         ChapterCase{2147483647, "CHAPTER 429496730"}));

struct StoredLevelCase {
    int stored;
    int played;  // the level that the launch starts
    bool said;   // one line on stderr says that the level was set back
};

// gtest finds this by argument lookup and prints the stored level in failures instead of the raw
// bytes of the struct.
std::ostream& operator<<(std::ostream& out, const StoredLevelCase& c) { return out << "stored level " << c.stored; }

class FlowStoredLevel : public FlowGame, public testing::WithParamInterface<StoredLevelCase> {};

// A stored level without a design starts the player at level 1, said once;
// every level that has a design, 0 and the multiples of 15 below it
// included, is played as it is.
TEST_P(FlowStoredLevel, LevelWithoutDesignStartsAtLevelOne) {
    LevelDatabase::SetCurrentLevel(GetParam().stored);
    // Capture starts before the launch and covers both passes. Until it is read back, results go
    // into bools: an ASSERT in between would return with the capture still on, and gtest allows
    // one stderr capture at a time.
    testing::internal::CaptureStderr();
    Launch();
    const bool started = RunUntilState(GameState::IN_GAME);
    // A second pass through the loading scene says nothing more.
    Click(*Only<AllTimeController>()->reloadButton);
    // The && runs the waits in order, each only after the one before it held: the loading scene,
    // the main scene, then play.
    const bool restarted = RunUntil([this] { return SceneName() == "Loading"; }, 0.1) &&
                           RunUntil([this] { return SceneName() == "MainScene"; }, 2.0) &&
                           RunUntilState(GameState::IN_GAME, 4.0);
    const std::string err = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    ASSERT_TRUE(restarted);
    EXPECT_EQ(LevelDatabase::GetCurrentLevel(), GetParam().played);
    EXPECT_EQ(TextOf(Only<AllTimeController>()->levelText), "Level " + std::to_string(GetParam().played));
    // The level that is played must have a design, whether it was kept or set back.
    ASSERT_TRUE(LevelHandlers::GetDataLevel()->dataSteps);
    const std::string line = "huelink: the stored level " + std::to_string(GetParam().stored) +
                             " has no level design; starting at level 1\n";
    // Compares the whole output, so a line repeated on the second pass fails as well.
    EXPECT_EQ(err, GetParam().said ? line : "");
}

// -15 is kept and -16 is set back, which pins the edge of the rule for levels below 0. The lowest
// int is written as a subtraction because 2147483648 alone does not fit an int.
INSTANTIATE_TEST_SUITE_P(Levels, FlowStoredLevel,
                         testing::Values(StoredLevelCase{-1, 1, true}, StoredLevelCase{-1000, 1, true},
                                         StoredLevelCase{-16, 1, true}, StoredLevelCase{-2147483647 - 1, 1, true},
                                         StoredLevelCase{0, 0, false}, StoredLevelCase{-15, -15, false},
                                         StoredLevelCase{2147483647, 2147483647, false}));

}  // namespace
}  // namespace flowtest
