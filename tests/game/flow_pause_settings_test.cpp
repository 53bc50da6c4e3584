/*
 * Exercises the pause button and the settings menu through real clicks, and checks what reaches
 * the time scale, the icons, the store, the music and the haptics. Pausing sets the time scale to
 * 0, which stops animations but not input, so buttons and dragging still have to work. Leaving a
 * paused level by reload, give-up or win must bring the scale back to 1, or the next screen would
 * stand still. The settings tests switch sound and vibration both from the menu and in the store
 * before the launch.
 */
#include "Board/DragObject.h"
#include "Settings/SettingsMenu.h"
#include "Sound/SoundManager.h"
#include "Sound/SoundService.h"
#include "UI/PauseController.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Image.h"
#include "flow_fixture.h"

namespace flowtest {
namespace {

using Morvanet::Sound::SoundService;

std::string SpriteOf(const hl::GameObject& object) {
    const hl::Ref<hl::Image> image = object.GetComponent<hl::Image>();
    return image && image->sprite ? image->sprite->path : "<none>";
}

using FlowPause = FlowGame;

TEST_F(FlowPause, PauseFreezesAnimationsWhileInputStillActs) {
    LevelDatabase::SetCurrentLevel(3);  // no tutorial
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(1.0);
    const hl::Ref<PauseController> pause = Only<PauseController>();
    Click(pause->imageButton->GetGameObject());
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 0.0f);
    EXPECT_EQ(SpriteOf(pause->imageButton->GetGameObject()), "Images/icon-play");
    // Checked right after the click, with time already at 0: the popup cannot depend on a scaled
    // animation to appear.
    EXPECT_EQ(pause->pausePopup->GetTransform().GetLocalScale(), glm::vec3(1.0f));

    // An animation started now stands still.
    const hl::Ref<AllTimeController> header = Only<AllTimeController>();
    header->AddMoney();
    Seconds(1.0);
    // The scale is still 1 after a second of frames, so the money animation has not moved.
    EXPECT_FLOAT_EQ(header->moneyContainer->GetTransform().GetLocalScale().x, 1.0f);
    // A press still lifts a block group, and the group follows the finger.
    const hl::Ref<BlockGroupController> group = Only<SpawnerController>()->GetLastBlockGroupController(1);
    const glm::vec2 at = ScreenOf(group->GetTransform().GetPosition());
    pointer().PressAt(at);
    pointer().MoveTo(at + glm::vec2(0.0f, 150.0f), 5);
    Frames(7);
    EXPECT_TRUE(group->GetDragObject()->isDragging);
    // The finger moves 150 up; asking for more than 100 leaves room for the group to trail it or
    // sit at an offset.
    EXPECT_GT(ScreenOf(group->GetTransform().GetPosition()).y, at.y + 100.0f);
    // The same pointer clicks the pause button next, so the finger has to be up first.
    pointer().Release();
    Frames(2);

    Click(pause->imageButton->GetGameObject());
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(SpriteOf(pause->imageButton->GetGameObject()), "Images/icon-pause");
    EXPECT_EQ(pause->pausePopup->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    Seconds(0.05);
    // The animation started during the pause now runs, so it was held back and not dropped.
    EXPECT_GT(header->moneyContainer->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(FlowPause, ReloadWhilePausedStartsTheLevelAgain) {
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(1.0);  // the pause button slides in
    Click(Only<PauseController>()->imageButton->GetGameObject());
    ASSERT_FLOAT_EQ(hl::Time::GetTimeScale(), 0.0f);
    Click(*Only<AllTimeController>()->reloadButton);
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }, 2.0));
    EXPECT_TRUE(RunUntilState(GameState::IN_GAME, 3.0));
    // One start for each pass through the level; leaving by reload adds no finish event.
    EXPECT_EQ(Events().size(), 2u);
}

// Both ends of a level asked for while paused: the give-up button (which
// acts while paused) and the win. Either end screen comes up running, its
// button grows in and leads to a level that plays.
enum class EndBy { GIVE_UP, WIN };

class FlowPauseEnd : public FlowGame, public testing::WithParamInterface<EndBy> {};

TEST_P(FlowPauseEnd, AnEndAskedForWhilePausedRunsTheGameAgain) {
    LevelDatabase::SetCurrentLevel(3);
    MarkOpenedBefore();
    // With the opened mark stored the launch would stop at the menu; this flag takes it straight
    // into level 3.
    DataState::isFromNextLevel = true;
    Launch();
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME));
    Seconds(1.0);
    const hl::Ref<EndGameButtonController> giveUp = Only<EndGameButtonController>();
    // Taps the box until the give-up button shows. The limit of 10 ends the loop if it does not,
    // and the wait after it then reports the failure.
    for (int tap = 0; tap < 10 && !giveUp->IsShow(); ++tap) {
        TapBox();
        Seconds(1.0);
    }
    ASSERT_TRUE(RunUntil([&] { return giveUp->IsShow(); }, 3.0));
    const hl::Ref<PauseController> pause = Only<PauseController>();
    Click(pause->imageButton->GetGameObject());
    ASSERT_FLOAT_EQ(hl::Time::GetTimeScale(), 0.0f);

    // Both ends put their button here, so the checks below are shared by the two cases.
    hl::Ref<hl::RectTransform> button;
    if (GetParam() == EndBy::GIVE_UP) {
        Click(*giveUp);
        // The give-up click must act almost at once, in 0.1 s, although time stands still when it
        // is pressed.
        ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.1));
        button = Only<LoseController>()->retryButton;
    } else {
        Only<GameManager>()->Win(0.5f);
        // The win runs its celebration first, so it gets up to 5 s; it could not get through a
        // timed sequence at scale 0.
        ASSERT_TRUE(RunUntilState(GameState::WIN, 5.0));
        button = Only<WinController>()->continueButton;
    }
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(SpriteOf(pause->imageButton->GetGameObject()), "Images/icon-pause");
    EXPECT_EQ(pause->pausePopup->GetTransform().GetLocalScale(), glm::vec3(0.0f));
    // The exact comparison waits for the end of the growth, where the scale is 1. It also shows
    // that time runs again, since a frozen animation would not get there.
    ASSERT_TRUE(RunUntil([&] { return button->GetTransform().GetLocalScale().x == 1.0f; }, 3.0))
        << "the end screen's button grows in";

    Click(*button);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 4.0));
    // Retry plays level 3 again, while the win has moved the stored level on, so continue starts
    // level 4.
    EXPECT_EQ(Events().back(), Started(GetParam() == EndBy::GIVE_UP ? "3" : "4"));
    EXPECT_FLOAT_EQ(hl::Time::GetTimeScale(), 1.0f);
    EXPECT_EQ(SpriteOf(Only<PauseController>()->imageButton->GetGameObject()), "Images/icon-pause");
}

// The generator names the cases GiveUp and Win instead of by index; gtest accepts only letters,
// digits and underscores in such names.
INSTANTIATE_TEST_SUITE_P(Ends, FlowPauseEnd, testing::Values(EndBy::GIVE_UP, EndBy::WIN),
                         [](const testing::TestParamInfo<EndBy>& param) {
                             return param.param == EndBy::GIVE_UP ? "GiveUp" : "Win";
                         });

class FlowSettings : public FlowGame {
protected:
    // The main menu of a later launch, its settings opened.
    void OpenSettings() {
        // The helper returns void because the ASSERT macros need that. The mark is stored before
        // the launch, or the game would skip the menu that holds the settings.
        MarkOpenedBefore();
        Launch();
        ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
        Seconds(1.2);
        menu = Only<SettingsMenu>();
        // A click on the settings object itself opens the two switches, and a second click closes
        // them.
        Click(menu->GetGameObject());
        ASSERT_TRUE(menu->SoundsButton->IsActiveSelf());
        ASSERT_TRUE(menu->vibrateButton->IsActiveSelf());
    }
    hl::Ref<hl::AudioSource> Music() { return Only<SoundManager>()->GetBackgroundAudioSource(); }

    // Empty until OpenSettings has run, so a test calls that before it uses the menu.
    hl::Ref<SettingsMenu> menu;
};

TEST_F(FlowSettings, SoundSwitchPausesAndPlaysTheMusic) {
    OpenSettings();
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(SpriteOf(*menu->SoundsButton), "Images/icon-sound-on");
    Click(*menu->SoundsButton);
    EXPECT_FALSE(SoundService::GetStateSound());
    // The literal key pins the name under which the choice is stored, and the default of -1 tells
    // a missing entry from a stored 0.
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 0);
    EXPECT_FALSE(Music()->IsPlaying());
    EXPECT_EQ(SpriteOf(*menu->SoundsButton), "Images/icon-sound-off");
    Click(*menu->SoundsButton);
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_TRUE(Music()->IsPlaying());
    EXPECT_EQ(SpriteOf(*menu->SoundsButton), "Images/icon-sound-on");
}

TEST_F(FlowSettings, SoundStoredOffStartsNoMusicUntilSwitchedOn) {
    SoundService::SetStateSound(false);
    OpenSettings();
    // No clip at all, unlike music that was switched off while playing. Switching on therefore has
    // to set the clip as well as play it.
    EXPECT_FALSE(Music()->GetClip());
    EXPECT_EQ(SpriteOf(*menu->SoundsButton), "Images/icon-sound-off");
    Click(*menu->SoundsButton);
    EXPECT_TRUE(Music()->GetClip());
    EXPECT_TRUE(Music()->IsPlaying());
}

TEST_F(FlowSettings, VibrationSwitchSilencesTheFailureHaptic) {
    OpenSettings();
    EXPECT_TRUE(hl::HapticsEnabled());
    EXPECT_EQ(SpriteOf(*menu->vibrateButton), "Images/icon-vibrate-on");
    Click(*menu->vibrateButton);
    EXPECT_FALSE(SoundService::GetStateVibrate());
    // The switch must reach the engine's haptics setting too, not only the stored state.
    EXPECT_FALSE(hl::HapticsEnabled());
    EXPECT_EQ(SpriteOf(*menu->vibrateButton), "Images/icon-vibrate-off");
    // Closes the settings before play is pressed, and shows that both switches hide again.
    Click(*menu->GetComponent<hl::RectTransform>());  // the settings close again
    EXPECT_FALSE(menu->SoundsButton->IsActiveSelf());
    EXPECT_FALSE(menu->vibrateButton->IsActiveSelf());

    Click(*Only<MainMenuController>()->playButton);
    ASSERT_TRUE(RunUntilState(GameState::IN_GAME, 3.0));
    Only<GameManager>()->Lose(LoseType::OUT_OF_MOVES);
    ASSERT_TRUE(RunUntilState(GameState::LOSE, 0.1));
    // With vibration on, the same loss plays one haptic, so the empty list comes from the switch.
    EXPECT_TRUE(Haptics().empty());
}

TEST_F(FlowSettings, VibrationStoredOffReachesTheHapticsSwitchAtTheMenu) {
    SoundService::SetStateVibrate(false);
    MarkOpenedBefore();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return SceneName() == "MainScene"; }));
    Frames(2);
    // Nothing was clicked here: the game itself has to carry the stored choice to the haptics by
    // the menu's first frames.
    EXPECT_FALSE(hl::HapticsEnabled());
}

}  // namespace
}  // namespace flowtest
