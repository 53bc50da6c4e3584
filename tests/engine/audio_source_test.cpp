/*
 * Tests audio clips and the AudioSource component on a headless runtime, from loading by resource
 * path to playing and to fields set by content. A source passes its clip and settings to a voice
 * on the device, and RunFrames moves that voice forward, so most tests issue a command, run some
 * frames and read the state back from the source or straight from the silent device. A frame lasts
 * 1/60 s, which is where the expected positions come from. The content root is shared static state
 * and is set again around each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/World.h"
#include "engine/runtime/Runtime.h"
#include "platform_temp_folder.h"
#include "services_fresh.h"

namespace {

// A headless runtime on the game's content; its audio is the silent device.
class AudioTest : public test::FreshServices {
protected:
    void SetUp() override { hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR); }
    void TearDown() override {
        // A test may have pointed the root at a temporary folder that is already deleted, so it
        // goes back to the game's content before the base class tears down.
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        FreshServices::TearDown();
    }

    // A cast to a reference throws std::bad_cast when the current device is of another kind, so a
    // wrong device fails the test at once.
    hl::SilentAudioDevice& Device() { return dynamic_cast<hl::SilentAudioDevice&>(hl::Audio()); }

    // Every call makes a new object with its own source. An empty name gives a source without a
    // clip.
    hl::Ref<hl::AudioSource> NewSource(const std::string& clip = "Sounds/merge-match") {
        const hl::Ref<hl::GameObject> object = hl::CreateObject("Speaker");
        hl::Ref<hl::AudioSource> source = object->AddComponent<hl::AudioSource>();
        source->SetClip(clip.empty() ? nullptr : hl::AudioClip::Load(clip));
        return source;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown, so it is there
    // for the whole test.
    hl::Runtime runtime{hl::RuntimeSettings{}};
};

// Returns the message of the ContentError that the action throws, or an empty string when it
// throws nothing. Exceptions of other types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const hl::ContentError& error) {
        return error.what();
    }
    return "";
}

TEST_F(AudioTest, ClipsLoadByResourcePathOnce) {
    const std::shared_ptr<hl::AudioClip> clip = hl::AudioClip::Load("Sounds/merge-match");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->GetPath(), "Sounds/merge-match");
    EXPECT_TRUE(clip->GetHandle().IsValid());
    EXPECT_NEAR(clip->GetLength(), 0.3f, 1e-3f);
    // Compares the pointers, so Load and TryLoad must both hand out the clip object that is
    // already loaded.
    EXPECT_EQ(hl::AudioClip::Load("Sounds/merge-match"), clip);
    EXPECT_EQ(hl::AudioClip::TryLoad("Sounds/merge-match"), clip);
}

TEST_F(AudioTest, MissingClipThrowsOnLoadAndIsNoneOnTryLoad) {
    EXPECT_EQ(hl::AudioClip::TryLoad("Sounds/no-such-sound"), nullptr);
    EXPECT_EQ(hl::AudioClip::TryLoad("Sounds/Voice/merge-match"), nullptr);
    // The message names the file that was looked for, with the .wav extension that the caller left
    // out.
    EXPECT_NE(ErrorOf([] { hl::AudioClip::Load("Sounds/no-such-sound"); }).find("Sounds/no-such-sound.wav"),
              std::string::npos);
}

TEST_F(AudioTest, BadPathsAndBadFilesAreErrorsEitherWay) {
    const TempFolder root;
    std::filesystem::create_directories(root.Path() / "Sounds");
    WriteFile(root.Path() / "Sounds" / "broken.wav", "this is not a sound");
    hl::Resources::SetContentRoot(root.Path());

    // A file that is not a sound, a path that climbs out of the root and an absolute path. TryLoad
    // returns null for a missing file but has to throw for these.
    const char* const bad[] = {"Sounds/broken", "../Sounds/merge-match", "/Sounds/merge-match"};
    for (const char* path : bad) {
        EXPECT_NE(ErrorOf([path] { hl::AudioClip::Load(path); }), "") << path;
        EXPECT_NE(ErrorOf([path] { hl::AudioClip::TryLoad(path); }), "") << path;
    }
    EXPECT_NE(ErrorOf([] { hl::AudioClip::Load("Sounds/broken"); }).find("Sounds/broken.wav"), std::string::npos);
}

TEST_F(AudioTest, SourceStatesOnTheSilentDevice) {
    const hl::Ref<hl::AudioSource> source = NewSource("Sounds/background-music");
    EXPECT_FALSE(source->IsPlaying());

    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    runtime.RunFrames(6);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    runtime.RunFrames(6);
    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    // The six frames before the pause make 6 / 60 = 0.1 s; the six frames during it must add
    // nothing.
    EXPECT_NEAR(Device().PlayPosition(source->GetVoice()), 0.1f, 1e-4f) << "held where it stood";

    source->Play();
    EXPECT_NEAR(Device().PlayPosition(source->GetVoice()), 0.0f, 1e-6f) << "Play starts over";
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_FALSE(source->IsPaused());
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying()) << "only a paused source goes on";
    source->Pause();
    EXPECT_FALSE(source->IsPaused()) << "a stopped source does not pause";
}

TEST_F(AudioTest, OneShotEndsWithItsClipAndLoopGoesOn) {
    const hl::Ref<hl::AudioSource> once = NewSource();  // 0.3 s
    const hl::Ref<hl::AudioSource> looped = NewSource();
    looped->SetLoop(true);
    once->Play();
    looped->Play();
    // 17 frames are 0.283 s, just inside the 0.3 s clip, and two more make 0.317 s. Frame 18 would
    // land on the end itself, where rounding decides, so it is not checked.
    runtime.RunFrames(17);
    EXPECT_TRUE(once->IsPlaying());
    runtime.RunFrames(2);
    EXPECT_FALSE(once->IsPlaying());
    // By now 79 frames, about 1.32 s, have passed, which is more than four lengths of the looped
    // clip.
    runtime.RunFrames(60);
    EXPECT_TRUE(looped->IsPlaying());
}

TEST_F(AudioTest, PlayingWithoutAClipPlaysNothingWithoutFailing) {
    const hl::Ref<hl::AudioSource> source = NewSource("");
    EXPECT_NO_THROW(source->Play());
    // Voice 0 means that the source has no voice. Play takes one even without a clip, and the
    // device then has nothing to run on it.
    EXPECT_NE(source->GetVoice(), 0) << "started on its voice";
    EXPECT_FALSE(source->IsPlaying());
    runtime.RunFrames(3);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, AnotherClipStopsTheSoundAndPlaysAtTheNextPlay) {
    const hl::Ref<hl::AudioSource> source = NewSource("Sounds/background-music");
    source->Play();
    source->SetClip(source->GetClip());
    EXPECT_TRUE(source->IsPlaying()) << "the same clip changes nothing";
    // A different clip stops the sound but does not start the new one; that waits for the next
    // Play. Setting no clip at all stops it too.
    source->SetClip(hl::AudioClip::Load("Sounds/victory"));
    EXPECT_FALSE(source->IsPlaying());
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    source->SetClip(nullptr);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, VolumeIsClampedAndPitchSetsTheSpeed) {
    const hl::Ref<hl::AudioSource> source = NewSource();
    source->SetVolume(1.5f);
    EXPECT_EQ(source->GetVolume(), 1.0f);
    source->SetVolume(-0.5f);
    EXPECT_EQ(source->GetVolume(), 0.0f);

    source->SetPitch(2.0f);
    source->Play();
    runtime.RunFrames(6);
    // Six frames are 0.1 s, doubled by the pitch to 0.2 s, which is still before the end of the
    // 0.3 s clip. The volume of 0 set above does not hold the position back.
    EXPECT_NEAR(Device().PlayPosition(source->GetVoice()), 0.2f, 1e-4f);
}

TEST_F(AudioTest, EverySourceHasItsOwnVoiceReleasedWithTheComponent) {
    const hl::Ref<hl::AudioSource> first = NewSource("Sounds/background-music");
    const hl::Ref<hl::AudioSource> second = NewSource("Sounds/background-music");
    first->Play();
    second->Play();
    const int voice = first->GetVoice();
    EXPECT_NE(voice, second->GetVoice());

    hl::Destroy(first->GetGameObject());
    // Destroy takes effect at the end of the frame, so the source still plays until RunFrames has
    // finished one.
    EXPECT_TRUE(first->IsPlaying()) << "until the end of the frame";
    runtime.RunFrames(1);
    EXPECT_FALSE(Device().IsPlaying(voice));
    // Goes to the device directly with the old voice id. If the voice had merely been stopped,
    // this would start it again.
    Device().Play(voice, first->GetClip()->GetHandle(), hl::VoiceSettings{});
    EXPECT_FALSE(Device().IsPlaying(voice)) << "the voice is gone from the device";
    // The reference can still be called after the object is destroyed, but Play must not take a
    // voice that no component would be left to release.
    first->Play();
    EXPECT_EQ(first->GetVoice(), 0) << "a destroyed source takes no new voice";
    EXPECT_TRUE(second->IsPlaying());
}

TEST_F(AudioTest, PlayOnAwakeWhenFirstActiveAndEnabled) {
    struct Case {
        bool playOnAwake;
        bool enabled;
        bool playing;
    };
    // Only the first row has both flags set and may play; the other two each switch one of them
    // off.
    const Case cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const Case& c : cases) {
        const hl::Ref<hl::GameObject> object = hl::CreateObject("Speaker");
        // Inactive while the fields are set, so that the clip and both flags are in place when
        // activation decides whether to play.
        object->SetActive(false);
        const hl::Ref<hl::AudioSource> source = object->AddComponent<hl::AudioSource>();
        source->SetClip(hl::AudioClip::Load("Sounds/background-music"));
        source->SetPlayOnAwake(c.playOnAwake);
        source->SetEnabled(c.enabled);
        EXPECT_FALSE(source->IsPlaying());
        object->SetActive(true);
        EXPECT_EQ(source->IsPlaying(), c.playing) << c.playOnAwake << " " << c.enabled;
    }
}

TEST_F(AudioTest, ContentSetsEveryField) {
    // Asserted first, because the template below can only be read if the component type is
    // registered.
    ASSERT_TRUE(hl::ComponentRegistry::IsRegistered("AudioSource"));
    const std::shared_ptr<hl::Template> music = hl::ReadTemplate("Prefabs/Music.json", R"({ "objects": [ {
        "name": "Music", "components": [ { "type": "AudioSource", "fields": {
            "clip": "Sounds/background-music", "volume": 0.5, "pitch": 1.25, "loop": true,
            "playOnAwake": true } } ] } ] })",
                                                                 true);
    const hl::Ref<hl::AudioSource> source = hl::Instantiate<hl::AudioSource>(*music);
    ASSERT_TRUE(source);
    EXPECT_EQ(source->GetClip(), hl::AudioClip::Load("Sounds/background-music"));
    EXPECT_EQ(source->GetVolume(), 0.5f);
    EXPECT_EQ(source->GetPitch(), 1.25f);
    EXPECT_TRUE(source->GetLoop());
    // Playing right after Instantiate, with no frame run, shows that playOnAwake from the content
    // has already taken effect.
    EXPECT_TRUE(source->IsPlaying());

    // The clip is looked up while the template is read, so the missing sound is reported without
    // creating any object. The message has to name the content file, the field and the sound file.
    const std::string error = ErrorOf([] {
        hl::ReadTemplate("Prefabs/Bad.json", R"({ "objects": [ { "components": [ { "type": "AudioSource",
            "fields": { "clip": "Sounds/no-such-sound" } } ] } ] })",
                         true);
    });
    EXPECT_NE(error.find("Prefabs/Bad.json"), std::string::npos) << error;
    EXPECT_NE(error.find("clip"), std::string::npos) << error;
    EXPECT_NE(error.find("Sounds/no-such-sound.wav"), std::string::npos) << error;
}

}  // namespace
