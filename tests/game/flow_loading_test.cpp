/*
 * Checks how loading progress advances and how it gates the change to the main scene. The first
 * tests call the static rules of LoadingManager with plain numbers and need no runtime; the
 * FlowLoading tests run the real scene and compare its label, bar and timing with those rules.
 * Progress moves by at most the frame time, so reaching 0.9 takes about 0.9 s however early the
 * load reports it.
 */
#include "engine/ui/Slider.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

// One step of the rule: progress before it, the value the load reports, the frame time as the
// largest step, and progress after it.
struct ProgressCase {
    float progress;
    float reported;
    float deltaTime;
    float expected;
};

class LoadingProgress : public testing::TestWithParam<ProgressCase> {};

TEST_P(LoadingProgress, MovesTowardsTheReportedValueByAtMostTheFrameTime) {
    const ProgressCase& c = GetParam();
    EXPECT_FLOAT_EQ(LoadingManager::MoveProgress(c.progress, c.reported, c.deltaTime), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Rule, LoadingProgress,
                         testing::Values(ProgressCase{0.0f, 0.9f, 0.25f, 0.25f},  // a step up
                                         ProgressCase{0.75f, 0.9f, 0.25f, 0.9f},  // lands on it exactly
                                         ProgressCase{0.85f, 0.9f, 0.05f, 0.9f},  // just as far as the step
                                         ProgressCase{0.6f, 0.2f, 0.1f, 0.5f},    // down by the frame time
                                         ProgressCase{0.5f, 0.9f, 0.0f, 0.5f}));  // frozen time

TEST(LoadingLabel, ShowsTheTruncatedPercentage) {
    EXPECT_EQ(LoadingManager::PercentageText(0.0f), "0 %");
    // 89.9 is cut to 89, not rounded up to 90.
    EXPECT_EQ(LoadingManager::PercentageText(0.899f), "89 %");
    // As a float 0.9 lies slightly below 0.9, so the percentage must not be cut from a wider
    // product such as 89.999998, which would show 89.
    EXPECT_EQ(LoadingManager::PercentageText(0.9f), "90 %");
    EXPECT_EQ(LoadingManager::PercentageText(0.25f), "25 %");
}

TEST(LoadingLabel, QuarterSecondFramesShowTwentyFiveFiftySeventyFiveThenNinety) {
    float progress = 0.0f;
    std::vector<std::string> labels;
    for (int frame = 0; frame < 4; ++frame) {
        // 0.25, 0.5, 0.75, and then 1.0 would overshoot, so the last step stops at 0.9.
        progress = LoadingManager::MoveProgress(progress, 0.9f, 0.25f);
        labels.push_back(LoadingManager::PercentageText(progress));
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"25 %", "50 %", "75 %", "90 %"}));
    EXPECT_GE(progress, 0.9f);
}

using FlowLoading = FlowGame;

TEST_F(FlowLoading, MainSceneComesAfterNineTenthsOfASecond) {
    Launch();
    const double start = hl::Time::GameTime();
    ASSERT_TRUE(RunUntil([&] { return SceneName() == "MainScene"; }));
    // The small slack absorbs float error from summing many frame steps; the upper bound leaves
    // three frames for the scene change.
    EXPECT_GE(hl::Time::GameTime() - start, 0.9 - 1e-4);
    EXPECT_LE(hl::Time::GameTime() - start, 0.9 + 3 * kFrame);
}

// Frames of 0.25 s: the load reports 0.9 from the end of the first frame on.
TEST_F(FlowLoading, QuarterSecondFramesFillTheBarOnTheFourthStep) {
    hl::RuntimeSettings settings;
    settings.fixedStep = 0.25f;
    // Replaces the 1/60 s runtime from SetUp before the launch, so that one frame moves the bar by
    // a quarter.
    _runtime = std::make_unique<hl::Runtime>(settings);
    Launch();
    const hl::Ref<LoadingManager> loading = Only<LoadingManager>();
    std::vector<std::string> labels;
    std::vector<float> bars;
    for (int frame = 0; frame < 4; ++frame) {
        Frames(1);
        labels.push_back(loading->percentage->text);
        bars.push_back(loading->slider->GetValue());
    }
    // One frame behind the pure rule, because the first frame has no reported progress to move
    // towards. The label is not read at 90 here, as the fifth frame already changes the scene.
    EXPECT_EQ(labels, (std::vector<std::string>{"0 %", "25 %", "50 %", "75 %"}));
    EXPECT_EQ(bars, (std::vector<float>{0.0f, 0.25f, 0.5f, 0.75f}));
    EXPECT_EQ(SceneName(), "Loading");
    Frames(1);  // progress lands on 0.9: the gate opens
    EXPECT_EQ(SceneName(), "MainScene");
}

TEST_F(FlowLoading, PlanesTheRemindersAndSwitchesMultiTouchOff) {
    Launch();
    Frames(1);
    EXPECT_FALSE(_runtime->GetInput().MultiTouchEnabled());
    EXPECT_EQ(DataState::GameState, GameState::MAIN_MENU);
}

// A level left while paused: the loading scene runs again at time scale 1.
TEST_F(FlowLoading, LoadingSceneRunsAgainAfterALevelLeftWhilePaused) {
    hl::Time::SetTimeScale(0.0f);
    Launch();
    // At scale 0 the frame time would be 0 and progress would stand still, so the launch has to
    // restore the scale before the first frame.
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 1.0f);
    EXPECT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }, 2.0));
}

}  // namespace
}  // namespace flowtest
