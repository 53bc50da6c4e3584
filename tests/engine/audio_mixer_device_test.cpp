/*
 * Runs the mixer-backed audio device on SDL's dummy driver and checks voice states, what happens
 * after a voice is destroyed, and a failed load. Each fixture test gets its own folder with a
 * freshly written tone, opens a device, loads the clip and then queries the voices it created. The
 * last test goes through OpenAudioDevice instead and expects a usable silent device. The
 * SDL_AUDIODRIVER environment variable is shared by the whole process, so it is set before a
 * device is opened and unset afterwards.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/backend/audio/MixerAudioDevice.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// A 16-bit mono WAV file of a quiet tone.
void WriteTone(const fs::path& path, const float seconds) {
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    // Writes the lowest byte first, the order WAV requires, whatever the byte order of the
    // machine.
    const auto put = [](std::ofstream& out, const std::uint32_t value, const int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 36 bytes of header plus two per sample. Two
    // seconds are 44100 samples, so this is 36 + 88200 = 88236.
    put(out, 36 + samples * 2, 4);
    out.write("WAVEfmt ", 8);
    put(out, 16, 4);
    put(out, 1, 2);
    put(out, 1, 2);
    put(out, rate, 4);
    put(out, rate * 2, 4);
    put(out, 2, 2);
    put(out, 16, 2);
    out.write("data", 4);
    put(out, samples * 2, 4);
    for (std::uint32_t i = 0; i < samples; ++i) {
        // A sawtooth from 0 up to 49 * 40 = 1960, far below the 16-bit peak of 32767. It repeats
        // every 50 samples, so 22050 / 50 = 441 times a second.
        put(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>((i % 50) * 40)), 2);
    }
}

// The mixer on SDL's dummy audio driver, which needs no sound card.
class MixerAudio : public testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // The test name and the process id keep tests that run at the same time out of each
        // other's folder.
        _folder = fs::temp_directory_path() /
                  ("huelink-mixer-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) + "-" +
                   std::to_string(::getpid()));
        fs::create_directories(_folder);
        WriteTone(_folder / "tone.wav", 2.0f);
        std::string error;
        _device = MixerAudioDevice::Open(error);
        ASSERT_NE(_device, nullptr) << error;
    }
    void TearDown() override {
        _device.reset();
        unsetenv("SDL_AUDIODRIVER");
        fs::remove_all(_folder);
    }

    fs::path _folder;
    std::unique_ptr<MixerAudioDevice> _device;
};

TEST_F(MixerAudio, VoicesPlayPauseResumeAndStop) {
    const ClipHandle clip = _device->LoadClip((_folder / "tone.wav").string());
    ASSERT_TRUE(clip.IsValid());
    EXPECT_NEAR(_device->ClipLength(clip), 2.0f, 0.05f);
    const int voice = _device->CreateVoice();
    const int other = _device->CreateVoice();
    // The third setting loops the clip, so the voice cannot run out by itself while the checks
    // below are made.
    _device->Play(voice, clip, {0.5f, 1.0f, true});
    EXPECT_TRUE(_device->IsPlaying(voice));
    EXPECT_FALSE(_device->IsPlaying(other));
    _device->Pause(voice);
    EXPECT_FALSE(_device->IsPlaying(voice));
    EXPECT_TRUE(_device->IsPaused(voice));
    _device->Resume(voice);
    EXPECT_TRUE(_device->IsPlaying(voice));
    _device->Stop(voice);
    EXPECT_FALSE(_device->IsPlaying(voice));
    EXPECT_FALSE(_device->IsPaused(voice));
}

TEST_F(MixerAudio, AVoiceDestroyedGivesItsChannelToTheNext) {
    const ClipHandle clip = _device->LoadClip((_folder / "tone.wav").string());
    const int first = _device->CreateVoice();
    _device->Play(first, clip, {1.0f, 1.0f, true});
    _device->DestroyVoice(first);
    // Asking about a destroyed voice is allowed and answers false.
    EXPECT_FALSE(_device->IsPlaying(first));
    const int second = _device->CreateVoice();
    EXPECT_FALSE(_device->IsPlaying(second));
    _device->Play(second, clip, {1.0f, 1.5f, false});  // a resampled copy
    EXPECT_TRUE(_device->IsPlaying(second));
}

TEST_F(MixerAudio, AMissingFileGivesNoClip) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(_device->LoadClip((_folder / "none.wav").string()).IsValid());
    EXPECT_NE(testing::internal::GetCapturedStderr().find("none.wav"), std::string::npos);
}

TEST(AudioFallback, NoDeviceMeansSilenceAndOneLineOnStderr) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    const std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    const std::string said = testing::internal::GetCapturedStderr();
    // Unset before the assertions: a failing ASSERT_NE returns at once and would leave the bad
    // driver name set for later tests.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(device, nullptr);
    EXPECT_TRUE(device->IsSilent());
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("no audio device"), std::string::npos) << said;
}

}  // namespace
}  // namespace hl
