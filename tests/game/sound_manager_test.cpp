/*
 * Drives SoundManager inside a headless runtime and checks what each play leaves in the scene, in
 * the music source and on the audio device. A looping play takes over the one music source beside
 * the manager, while any other play makes a root object of its own that goes after two seconds.
 * The sound switch is a number in the key-value store, and with it at 0 a play must change
 * nothing. Time moves only when a test runs frames, 60 to the second, so lifetimes are checked to
 * the exact frame.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "GameTypes.h"
#include "Sound/SoundManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/World.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "game_fresh.h"

using namespace huelink;

namespace {

using Sound = SoundManager::Sound;

// A headless main scene with its sound manager, the music source beside it.
class SoundManagerTest : public FreshGame {
protected:
    // The order counts: the music source has to be on the object before the manager is added,
    // because a manager that finds none throws a ContentError. Registering the types is what lets
    // a template name "SoundManager" as a component.
    void SetUp() override {
        FreshGame::SetUp();
        RegisterGameTypes();
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        const hl::Ref<hl::GameObject> object = hl::CreateObject("SoundManager");
        music = object->AddComponent<hl::AudioSource>();
        // Keeps the source quiet until a test asks for a looping play, so a test can tell that a
        // one-shot left it alone.
        music->SetPlayOnAwake(false);
        manager = object->AddComponent<SoundManager>();
    }

    // Writes the stored value directly, without telling the manager, so the tests also rely on a
    // play going by the value stored at that moment.
    void SwitchSound(bool on) { hl::Store().SetInt("SOUND_KEY", on ? 1 : 0); }

    // The one-shot objects in the scene, in creation order.
    std::vector<hl::Ref<hl::GameObject>> OneShots() {
        std::vector<hl::Ref<hl::GameObject>> found;
        for (const hl::Ref<hl::GameObject>& object : runtime.GetEngine().GetScene().GetRootObjects()) {
            if (object->GetName() == "AudioSource") {
                found.push_back(object);
            }
        }
        return found;
    }

    int ObjectCount() { return runtime.GetEngine().GetScene().GetObjectCount(); }

    // Gives "none" for a source without a clip, so that an empty source can be compared like any
    // other path.
    static std::string ClipPath(const hl::Ref<hl::AudioSource>& source) {
        return source->GetClip() ? source->GetClip()->GetPath() : "none";
    }

    // Built before SetUp runs, so the scene is there for the objects made in it, and destroyed
    // after the two references declared below it.
    hl::Runtime runtime{hl::RuntimeSettings{}};
    hl::Ref<hl::AudioSource> music;
    hl::Ref<SoundManager> manager;
};

TEST_F(SoundManagerTest, TakesTheMusicSourceOfItsOwnObject) {
    EXPECT_TRUE(hl::ComponentRegistry::IsRegistered("SoundManager"));
    EXPECT_EQ(manager->GetBackgroundAudioSource(), music);

    const std::shared_ptr<hl::Template> content = hl::ReadTemplate("Prefabs/Sound.json", R"({ "objects": [ {
        "name": "SoundManager", "components": [ { "type": "SoundManager" },
            { "type": "AudioSource", "fields": { "playOnAwake": false } } ] } ] })",
                                                                   true);
    // Here the manager comes before its source in the component list, the opposite of SetUp, so
    // the lookup must not depend on the listed order.
    const hl::Ref<SoundManager> loaded = hl::Instantiate<SoundManager>(*content);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetBackgroundAudioSource(), loaded->GetComponent<hl::AudioSource>())
        << "listed after the manager, still found at its creation";
}

TEST_F(SoundManagerTest, WithoutAMusicSourceTheContentIsRefused) {
    const hl::Ref<hl::GameObject> bare = hl::CreateObject("Lonely");
    // Caught by hand rather than with EXPECT_THROW, because the message is checked too: it has to
    // name the object that lacks the source.
    try {
        bare->AddComponent<SoundManager>();
        FAIL() << "no error";
    } catch (const hl::ContentError& error) {
        EXPECT_NE(std::string(error.what()).find("Lonely"), std::string::npos) << error.what();
    }
}

TEST_F(SoundManagerTest, EveryValuePlaysItsClip) {
    const std::vector<std::pair<Sound, std::string>> clips = {
        {Sound::MERGE_MATCH, "merge-match"}, {Sound::SELECT_MATCH, "select-match"},
        {Sound::WRONG_MATCH, "wrong-match"}, {Sound::EXPLOSION_MATCH, "explosion-match"},
        {Sound::WIN_COIN, "win-coin"},       {Sound::BACKGROUND_MUSIC, "background-music"},
        {Sound::RELEASE, "release"},         {Sound::RELEASE_WRONG, "release-wrong"},
        {Sound::VICTORY, "victory"},         {Sound::OPEN_BOX, "open-box"},
        {Sound::COIN_MOVE, "coin-move"},
    };
    for (const auto& [sound, name] : clips) {
        manager->PlaySound(sound, false, 1.0f, 0.7f);
        // No frames run between the plays, so the earlier one-shots are all still there and the
        // newest is the last. Even BACKGROUND_MUSIC lands in a one-shot here: the loop flag picks
        // the source, not the sound.
        const hl::Ref<hl::AudioSource> source = OneShots().back()->GetComponent<hl::AudioSource>();
        EXPECT_EQ(ClipPath(source), "Sounds/" + name);
        EXPECT_TRUE(source->IsPlaying()) << name;
    }
}

TEST_F(SoundManagerTest, SwitchedOffMakesNothingAndLeavesTheMusic) {
    const std::vector<std::function<void(hl::AudioSource&)>> musicStates = {
        [](hl::AudioSource&) {},                          // never played
        [](hl::AudioSource&) {},                          // playing, set below
        [](hl::AudioSource& source) { source.Pause(); },  // paused
    };
    for (std::size_t state = 0; state < musicStates.size(); ++state) {
        SCOPED_TRACE(state);
        // Undoes the switch-off of the previous pass; otherwise the play that sets up states 1 and
        // 2 would be ignored.
        SwitchSound(true);
        if (state > 0) {
            manager->PlaySound(Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
        }
        musicStates[state](*music);
        const bool playing = music->IsPlaying();
        const bool paused = music->IsPaused();
        const std::string clip = ClipPath(music);
        const int objects = ObjectCount();

        SwitchSound(false);
        for (const Sound sound : {Sound::BACKGROUND_MUSIC, Sound::MERGE_MATCH}) {
            for (const bool isLoop : {true, false}) {
                // Pitch 2 and volume 0.1 differ from everything set before, so a call that got
                // through would show in the checks below. The expected volume is 0.5 after the
                // setup play and the untouched 1 in state 0, which must therefore come first.
                manager->PlaySound(sound, isLoop, 2.0f, 0.1f);
            }
        }
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(music->IsPlaying(), playing);
        EXPECT_EQ(music->IsPaused(), paused);
        EXPECT_EQ(ClipPath(music), clip);
        EXPECT_EQ(music->GetVolume(), state > 0 ? 0.5f : 1.0f);
        EXPECT_EQ(music->GetPitch(), 1.0f);
    }
}

TEST_F(SoundManagerTest, OneShotObjectLivesExactlyTwoSeconds) {
    // Moves the clock off zero, so the two seconds are measured from the play and not from the
    // start of the runtime.
    runtime.RunFrames(3);
    manager->PlaySound(Sound::MERGE_MATCH, false, 1.0f, 0.7f);
    ASSERT_EQ(OneShots().size(), 1u);
    const hl::Ref<hl::GameObject> object = OneShots()[0];
    const hl::Ref<hl::AudioSource> source = object->GetComponent<hl::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_FALSE(source->GetLoop());
    EXPECT_EQ(source->GetVolume(), 0.7f);
    EXPECT_EQ(source->GetPitch(), 1.0f);
    EXPECT_TRUE(source->IsPlaying());

    // 119 frames are 1.98 s and the object still stands; frame 120 makes it 2 s and the reference
    // turns false.
    runtime.RunFrames(119);
    EXPECT_TRUE(object);
    runtime.RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_TRUE(OneShots().empty());
}

TEST_F(SoundManagerTest, LongClipStopsWhenItsObjectGoes) {
    manager->PlaySound(Sound::BACKGROUND_MUSIC, false, 1.0f, 0.7f);  // a 20 s clip
    const hl::Ref<hl::AudioSource> source = OneShots()[0]->GetComponent<hl::AudioSource>();
    // The voice number is kept because the source goes with its object, and afterwards only the
    // device can tell whether the sound went on.
    const int voice = source->GetVoice();
    runtime.RunFrames(119);
    EXPECT_TRUE(hl::Audio().IsPlaying(voice));
    runtime.RunFrames(1);
    EXPECT_FALSE(hl::Audio().IsPlaying(voice));
}

TEST_F(SoundManagerTest, TwoOneShotsInAFrameGiveTwoObjects) {
    manager->PlaySound(Sound::SELECT_MATCH, false, 1.0f, 0.7f);
    manager->PlaySound(Sound::MERGE_MATCH, false, 1.0f, 0.7f);
    const std::vector<hl::Ref<hl::GameObject>> objects = OneShots();
    ASSERT_EQ(objects.size(), 2u);
    const hl::Ref<hl::AudioSource> first = objects[0]->GetComponent<hl::AudioSource>();
    const hl::Ref<hl::AudioSource> second = objects[1]->GetComponent<hl::AudioSource>();
    EXPECT_NE(first->GetVoice(), second->GetVoice());
    EXPECT_TRUE(first->IsPlaying());
    EXPECT_TRUE(second->IsPlaying());
    EXPECT_EQ(ClipPath(first), "Sounds/select-match");
    EXPECT_EQ(ClipPath(second), "Sounds/merge-match");
    EXPECT_FALSE(music->IsPlaying());
}

TEST_F(SoundManagerTest, LoopingPlayReusesTheMusicSource) {
    const int objects = ObjectCount();
    manager->PlaySound(Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
    EXPECT_TRUE(music->IsPlaying());
    EXPECT_TRUE(music->GetLoop());
    // Half a second of play moves the position away from 0, so the 0 read after the next play
    // proves a restart.
    runtime.RunFrames(30);

    manager->PlaySound(Sound::VICTORY, true, 1.5f, 0.25f);
    EXPECT_EQ(ObjectCount(), objects);
    EXPECT_EQ(ClipPath(music), "Sounds/victory");
    EXPECT_EQ(music->GetVolume(), 0.25f);
    EXPECT_EQ(music->GetPitch(), 1.5f);
    EXPECT_TRUE(music->GetLoop());
    EXPECT_TRUE(music->IsPlaying());
    // The play position is asked of the silent device; the cast to a reference throws if another
    // device is in use.
    auto& device = dynamic_cast<hl::SilentAudioDevice&>(hl::Audio());
    EXPECT_EQ(device.PlayPosition(music->GetVoice()), 0.0f) << "told to play again";
    // Two seconds outlast the 1.6 s clip, so only a source that loops is still playing.
    runtime.RunFrames(120);
    EXPECT_TRUE(music->IsPlaying()) << "the 1.6 s clip loops";

    music->Pause();
    manager->PlaySound(Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
    EXPECT_TRUE(music->IsPlaying()) << "a paused source plays again";
}

TEST_F(SoundManagerTest, ValuesWithoutAClipPlayNothing) {
    // Neither number belongs to one of the eleven sounds with a clip.
    for (const int value : {11, -1}) {
        SCOPED_TRACE(value);
        const auto sound = static_cast<Sound>(value);
        // Gives the source a clip and a running sound first, so the next call is seen to clear the
        // clip and stop it. The volume of 0.3 is still applied.
        manager->PlaySound(Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
        const int objects = ObjectCount();
        manager->PlaySound(sound, true, 1.0f, 0.3f);
        EXPECT_EQ(ObjectCount(), objects);
        EXPECT_EQ(ClipPath(music), "none");
        EXPECT_EQ(music->GetVolume(), 0.3f);
        EXPECT_FALSE(music->IsPlaying());

        // The one-shot object is made even without a clip and lives the same 120 frames. It has to
        // be gone by the end of the pass, as the next one expects to find exactly one.
        manager->PlaySound(sound, false, 1.0f, 0.7f);
        ASSERT_EQ(OneShots().size(), 1u);
        const hl::Ref<hl::GameObject> object = OneShots()[0];
        EXPECT_EQ(ClipPath(object->GetComponent<hl::AudioSource>()), "none");
        EXPECT_FALSE(object->GetComponent<hl::AudioSource>()->IsPlaying());
        runtime.RunFrames(119);
        EXPECT_TRUE(object);
        runtime.RunFrames(1);
        EXPECT_FALSE(object);
    }
}

}  // namespace
