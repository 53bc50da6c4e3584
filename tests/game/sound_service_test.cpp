/*
 * Checks the stored sound and vibration switches of SoundService, then what its plays and
 * vibrations do under them. The switch tests need only the fresh store, while the play tests add a
 * runtime for the scene and a recorder in place of the haptics. Unlike the sound manager's
 * one-shots, the objects made by these plays stay in the scene after their clip ends.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Sound/SoundService.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Resources.h"
#include "engine/content/World.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecording.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "game_fresh.h"

namespace {

using Morvanet::Sound::SoundService;

using SoundSwitches = FreshGame;

TEST_F(SoundSwitches, OnByDefaultAndReadingWritesNothing) {
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_TRUE(SoundService::GetStateVibrate());
    // Reading a missing switch gives on without storing that default, so the store stays empty.
    EXPECT_TRUE(hl::Store().Entries().empty());
}

TEST_F(SoundSwitches, FlipsStoreZeroThenOne) {
    SoundService::EnableOrDisableSound();
    EXPECT_FALSE(SoundService::GetStateSound());
    // The fallback of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 0);
    SoundService::EnableOrDisableSound();
    EXPECT_TRUE(SoundService::GetStateSound());
    EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), 1);

    SoundService::EnableOrDisableVibrate();
    EXPECT_FALSE(SoundService::GetStateVibrate());
    EXPECT_EQ(hl::Store().GetInt("VIBRATE_KEY", -1), 0);
    EXPECT_TRUE(SoundService::GetStateSound()) << "the switches are independent";
}

// The callback checks the store while the flip is still under way, so a call made before the write
// would fail. From the default of on, two flips report false and then true.
TEST_F(SoundSwitches, CallbackGetsTheStateReadBackAfterTheWrite) {
    std::vector<bool> seen;
    const auto record = [&seen](const bool state) {
        seen.push_back(state);
        EXPECT_EQ(hl::Store().GetInt("SOUND_KEY", -1), state ? 1 : 0) << "stored before the call";
    };
    SoundService::EnableOrDisableSound(record);
    SoundService::EnableOrDisableSound(record);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
}

TEST_F(SoundSwitches, SeeWritesOfOtherWritersAtOnce) {
    hl::Store().SetInt("SOUND_KEY", 0);
    EXPECT_FALSE(SoundService::GetStateSound());
    // A value other than 0 and 1: 2 still reads as on.
    hl::Store().SetInt("VIBRATE_KEY", 2);
    EXPECT_TRUE(SoundService::GetStateVibrate());
}

class SoundServicePlay : public FreshGame {
protected:
    // The haptics take ownership of the recorder, and `recorded` only borrows it, so the pointer
    // is good until the next SetHaptics. VibratesOnlyWhileTheVibrationIsOn calls this again for
    // every case.
    void SetUp() override {
        FreshGame::SetUp();
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        auto haptics = std::make_unique<hl::RecordingHaptics>();
        recorded = haptics.get();
        hl::SetHaptics(std::move(haptics));
    }

    std::vector<hl::Ref<hl::GameObject>> SoundObjects() {
        std::vector<hl::Ref<hl::GameObject>> found;
        for (const hl::Ref<hl::GameObject>& object : runtime.GetEngine().GetScene().GetRootObjects()) {
            if (object->GetName() == "Sound") {
                found.push_back(object);
            }
        }
        return found;
    }

    hl::Runtime runtime{hl::RuntimeSettings{}};
    hl::RecordingHaptics* recorded = nullptr;
};

TEST_F(SoundServicePlay, EachPlayLeavesOneMoreSoundObject) {
    const std::shared_ptr<hl::AudioClip> clip = hl::AudioClip::Load("Sounds/win-coin");
    SoundService::PlaySound(clip);
    SoundService::PlaySound(clip);
    const std::vector<hl::Ref<hl::GameObject>> objects = SoundObjects();
    ASSERT_EQ(objects.size(), 2u);
    const hl::Ref<hl::AudioSource> source = objects[1]->GetComponent<hl::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetClip(), clip);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->GetVolume(), 1.0f);
    EXPECT_FALSE(source->GetLoop());

    // Three seconds, enough for the clip to end. The source can still be asked afterwards because
    // its object is not destroyed.
    runtime.RunFrames(60 * 3);
    EXPECT_FALSE(source->IsPlaying()) << "played once";
    EXPECT_EQ(SoundObjects().size(), 2u) << "never destroyed";
}

TEST_F(SoundServicePlay, SoundSwitchedOffMakesNoObject) {
    SoundService::SetStateSound(false);
    // Counts every object in the scene, so one made under another name would be noticed too.
    const int objects = runtime.GetEngine().GetScene().GetObjectCount();
    SoundService::PlaySound(hl::AudioClip::Load("Sounds/win-coin"));
    EXPECT_EQ(runtime.GetEngine().GetScene().GetObjectCount(), objects);
}

TEST_F(SoundServicePlay, VibratesOnlyWhileTheVibrationIsOn) {
    struct Case {
        bool vibrate;
        bool haptics;  // the haptic feedback's switch is not the vibration's
        std::size_t played;
    };
    // The second case vibrates with the haptic feedback off and the third stays still with it on:
    // only the first flag decides.
    const Case cases[] = {{true, true, 1}, {true, false, 1}, {false, true, 0}, {false, false, 0}};
    for (const Case& c : cases) {
        recorded = nullptr;
        // Installs a new recorder with nothing played, so each case counts its own vibrations; the
        // runtime stays the same. Both switches are set after it, so that the setup cannot undo
        // them.
        SetUp();
        SoundService::SetStateVibrate(c.vibrate);
        hl::SetHapticsEnabled(c.haptics);
        SoundService::Vibrate();
        ASSERT_EQ(recorded->Played().size(), c.played) << c.vibrate << " " << c.haptics;
        if (c.played > 0) {
            EXPECT_EQ(recorded->Played()[0], hl::HapticPattern::Vibration);
        }
    }
}

}  // namespace
