/*
 * Checks the silent audio device, which keeps track of clips, voices and play positions while time
 * is passed to it by hand. The fixture writes a half-second WAV file, loads it and creates one
 * voice, and the tests then alternate between voice commands and Advance, which feeds time to
 * Update. Since nothing here waits for a real clock, positions and end times can be worked out
 * exactly, apart from float rounding.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "engine/audio/SilentAudioDevice.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

void WriteLittleEndian(std::ofstream& out, const std::uint32_t value, const int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    }
}

// A silent 16-bit mono WAV file of the given length.
void WriteWav(const fs::path& path, const float seconds) {
    // A low rate keeps the file small: half a second is 4000 samples, or 8000 data bytes, and a
    // RIFF size of 8036.
    const std::uint32_t rate = 8000;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    const std::uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    WriteLittleEndian(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    WriteLittleEndian(out, 16, 4);
    WriteLittleEndian(out, 1, 2);  // PCM
    WriteLittleEndian(out, 1, 2);  // mono
    WriteLittleEndian(out, rate, 4);
    WriteLittleEndian(out, rate * 2, 4);
    WriteLittleEndian(out, 2, 2);
    WriteLittleEndian(out, 16, 2);
    out.write("data", 4);
    WriteLittleEndian(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < dataBytes; ++i) {
        out.put('\0');
    }
}

// Each test gets a new device, so cached clips, voice ids and already reported errors do not carry
// over from one test to the next.
class SilentAudio : public testing::Test {
protected:
    void SetUp() override {
        _folder = fs::temp_directory_path() /
                  ("huelink-audio-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::create_directories(_folder);
        WriteWav(_folder / "half.wav", 0.5f);
        _clip = _device.LoadClip((_folder / "half.wav").string());
        _voice = _device.CreateVoice();
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Splits the time into equal updates, so that clips end or wrap in the middle of a run as they
    // would between frames. Advance(0.45f, 9) makes nine updates of 0.05 s.
    void Advance(const float seconds, const int steps) {
        for (int i = 0; i < steps; ++i) {
            _device.Update(seconds / static_cast<float>(steps));
        }
    }

    fs::path _folder;
    SilentAudioDevice _device;
    ClipHandle _clip;
    int _voice = 0;
};

TEST_F(SilentAudio, ClipsAreCachedByPathAndKnowTheirLength) {
    ASSERT_TRUE(_clip.IsValid());
    EXPECT_NEAR(_device.ClipLength(_clip), 0.5f, 1e-4f);
    EXPECT_EQ(_device.LoadClip((_folder / "half.wav").string()).id, _clip.id);
}

TEST_F(SilentAudio, AMissingOrBrokenFileGivesNoClipAndSaysSoOnce) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // file is loaded.
    std::ofstream(_folder / "broken.wav") << "not a wav";
    const std::string paths[] = {(_folder / "missing.wav").string(), (_folder / "broken.wav").string()};
    for (const std::string& path : paths) {
        // One capture spans both loads of a path: the second must fail as well but add no further
        // line.
        testing::internal::CaptureStderr();
        EXPECT_FALSE(_device.LoadClip(path).IsValid());
        EXPECT_FALSE(_device.LoadClip(path).IsValid());
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(path), std::string::npos);
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << "said more than once: " << said;
    }
    _device.Play(_voice, {}, {});
    EXPECT_FALSE(_device.IsPlaying(_voice));
}

TEST_F(SilentAudio, AClipThatDoesNotLoopStopsAfterItsLength) {
    _device.Play(_voice, _clip, {});
    EXPECT_TRUE(_device.IsPlaying(_voice));
    // 0.45 s is short of the 0.5 s clip and the next step ends at 0.55 s. Neither check falls on
    // 0.5 s itself, where float rounding would decide the result.
    Advance(0.45f, 9);
    EXPECT_TRUE(_device.IsPlaying(_voice));
    Advance(0.1f, 2);
    EXPECT_FALSE(_device.IsPlaying(_voice));
    EXPECT_FALSE(_device.IsPaused(_voice));
}

TEST_F(SilentAudio, ALoopingClipGoesOnAndWrapsAround) {
    _device.Play(_voice, _clip, {1.0f, 1.0f, true});
    Advance(1.2f, 12);
    EXPECT_TRUE(_device.IsPlaying(_voice));
    // 1.2 s is two full passes of 0.5 s and 0.2 s of a third. The tolerance is wider than
    // elsewhere because twelve additions and the wraps gather rounding errors.
    EXPECT_NEAR(_device.PlayPosition(_voice), 0.2f, 1e-3f);
}

TEST_F(SilentAudio, PitchChangesHowFastTheClipRuns) {
    _device.Play(_voice, _clip, {1.0f, 2.0f, false});
    // At pitch 2 the position moves by 0.6 s in 0.3 s, past the end at 0.5 s; at normal pitch the
    // voice would still be playing.
    Advance(0.3f, 3);
    EXPECT_FALSE(_device.IsPlaying(_voice));
}

TEST_F(SilentAudio, PauseHoldsThePositionAndResumeGoesOnFromIt) {
    _device.Play(_voice, _clip, {});
    Advance(0.2f, 2);
    _device.Pause(_voice);
    EXPECT_FALSE(_device.IsPlaying(_voice));
    EXPECT_TRUE(_device.IsPaused(_voice));
    // Ten clip lengths go by during the pause, so a position that still moved would not stay at
    // 0.2 s.
    Advance(5.0f, 5);
    EXPECT_NEAR(_device.PlayPosition(_voice), 0.2f, 1e-4f);
    _device.Resume(_voice);
    EXPECT_TRUE(_device.IsPlaying(_voice));
    // Resuming from 0.2 s gives 0.45 s here, still inside the clip, and 0.55 s after the next
    // step. A resume from the start would only reach 0.35 s and keep playing.
    Advance(0.25f, 5);
    EXPECT_TRUE(_device.IsPlaying(_voice));
    Advance(0.1f, 1);
    EXPECT_FALSE(_device.IsPlaying(_voice));
}

TEST_F(SilentAudio, StopRewindsAndResumeDoesNotRestartAStoppedVoice) {
    _device.Play(_voice, _clip, {});
    Advance(0.2f, 2);
    _device.Stop(_voice);
    EXPECT_FALSE(_device.IsPlaying(_voice));
    EXPECT_EQ(_device.PlayPosition(_voice), 0.0f);
    _device.Resume(_voice);
    EXPECT_FALSE(_device.IsPlaying(_voice));
}

TEST_F(SilentAudio, PlayAgainRestartsFromTheBeginning) {
    _device.Play(_voice, _clip, {});
    Advance(0.4f, 4);
    _device.Play(_voice, _clip, {});
    // The second Play must rewind: going on from 0.4 s would reach 0.8 s and end the clip, while a
    // restart stands at 0.4 s.
    Advance(0.4f, 4);
    EXPECT_TRUE(_device.IsPlaying(_voice));
}

TEST_F(SilentAudio, VoicesAreIndependentAndUnknownOnesAreIgnored) {
    const int other = _device.CreateVoice();
    _device.Play(_voice, _clip, {});
    EXPECT_FALSE(_device.IsPlaying(other));
    _device.DestroyVoice(_voice);
    EXPECT_FALSE(_device.IsPlaying(_voice));
    // Playing on a destroyed id must not bring the voice back, and pausing an id that was not
    // handed out must do nothing.
    _device.Play(_voice, _clip, {});
    _device.Pause(12345);
    EXPECT_FALSE(_device.IsPlaying(_voice));
    EXPECT_NE(_device.CreateVoice(), _voice);  // ids are not reused
}

}  // namespace
}  // namespace hl
