/*
 * Swaps the audio device under sounds that are already playing and checks that the caller notices
 * as little as possible. SetUp writes two WAV files, loads them through the HandoverAudioDevice
 * and starts both; HandOver then moves in a second device. The tests go on using the clip and
 * voice ids they got before the swap, so these have to be translated to the new device's own. Time
 * passes only through Update.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>

#include "engine/audio/HandoverAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// A silent 16-bit mono WAV file of the given length.
void WriteWav(const fs::path& path, const float seconds) {
    const std::uint32_t rate = 8000;
    // Cast to whole samples before doubling, so the size is a whole number of 16-bit samples: 2 s
    // give 16000 samples and 32000 bytes.
    const auto dataBytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::ofstream out(path, std::ios::binary);
    // Writes the lowest byte first, as WAV requires, whatever the machine's own byte order: 8000
    // is 0x1F40 and goes out as 40 1F 00 00.
    const auto put = [&out](const std::uint32_t value, const int bytes) {
        for (int i = 0; i < bytes; ++i) {
            out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
        }
    };
    out.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: the header is 44 bytes long, so 36 of them
    // count, plus the samples.
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);  // PCM
    put(1, 2);  // mono
    put(rate, 4);
    // Bytes per second, then bytes per sample, then bits per sample; the three have to agree with
    // each other and with the mono format above.
    put(rate * 2, 4);
    put(2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    out << std::string(dataBytes, '\0');
}

// A game that plays music and a sound on the silent device, then gets the
// sound card (another silent device here, which keeps state the test can read).
class AudioHandover : public testing::Test {
protected:
    void SetUp() override {
        // Test name and process id keep tests that run at the same time out of each other's
        // folder, which TearDown deletes.
        _folder = fs::temp_directory_path() /
                  ("huelink-handover-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
                   "-" + std::to_string(::getpid()));
        fs::create_directories(_folder);
        WriteWav(_folder / "music.wav", 2.0f);
        WriteWav(_folder / "click.wav", 0.5f);
        // The card loads clips in another order, so its ids differ from the first device's.
        _card->LoadClip((_folder / "click.wav").string());
        music = device.LoadClip((_folder / "music.wav").string());
        click = device.LoadClip((_folder / "click.wav").string());
        musicVoice = device.CreateVoice();
        clickVoice = device.CreateVoice();
        // The `true` makes the music loop; the click is played with the defaults and ends by
        // itself.
        device.Play(musicVoice, music, {0.4f, 1.0f, true});
        device.Play(clickVoice, click, {});
    }
    void TearDown() override { fs::remove_all(_folder); }

    // Gives `_card` away, so a test can call this only once and has to reach the card through
    // `device.Current()` afterwards.
    void HandOver() { device.HandOver(std::move(_card)); }

    fs::path _folder;
    // Kept as the concrete type so that SetUp can load a clip into it before it is handed over.
    std::unique_ptr<SilentAudioDevice> _card = std::make_unique<SilentAudioDevice>();
    HandoverAudioDevice device{std::make_unique<SilentAudioDevice>()};
    ClipHandle music;
    ClipHandle click;
    int musicVoice = 0;
    int clickVoice = 0;
};

TEST_F(AudioHandover, MusicGoesOnOnTheNewDeviceAndAShortSoundInFlightIsDropped) {
    // Stops inside both sounds: the click has 0.2 s left, so it is the handover that ends it, not
    // its length.
    device.Update(0.3f);
    HandOver();
    EXPECT_TRUE(device.IsPlaying(musicVoice));
    EXPECT_FALSE(device.IsPlaying(clickVoice));
    const auto& card = dynamic_cast<const SilentAudioDevice&>(device.Current());
    // Asked of the card directly, so the 1 is a voice id of the card, not one given out by
    // `device`.
    EXPECT_EQ(card.PlayPosition(1), 0.0f) << "the music starts again from its beginning";
    // Longer than the 2 s of music, so without looping it would have ended.
    device.Update(2.5f);
    EXPECT_TRUE(device.IsPlaying(musicVoice)) << "it still loops";
}

TEST_F(AudioHandover, IdsStayTheSameAndEveryCallReachesTheNewDevice) {
    device.Pause(musicVoice);
    HandOver();
    EXPECT_TRUE(device.IsPaused(musicVoice)) << "a paused song stays paused";
    device.Resume(musicVoice);
    EXPECT_TRUE(device.IsPlaying(musicVoice));

    // The card has the click as its first clip, so passing on its own id would give a different
    // number from the one handed out before.
    EXPECT_EQ(device.LoadClip((_folder / "click.wav").string()).id, click.id);
    EXPECT_NEAR(device.ClipLength(click), 0.5f, 1e-4f);
    EXPECT_NEAR(device.ClipLength(music), 2.0f, 1e-4f);
    device.Play(clickVoice, click, {});
    EXPECT_TRUE(device.IsPlaying(clickVoice));
    // Between the two clip lengths of 0.5 s and 2 s, so a mix-up of the ids would leave the voice
    // playing.
    device.Update(0.6f);
    EXPECT_FALSE(device.IsPlaying(clickVoice)) << "the click played its own length, not the music's";

    // A voice created after the swap must not reuse an id that the caller still holds.
    const int later = device.CreateVoice();
    EXPECT_NE(later, musicVoice);
    EXPECT_NE(later, clickVoice);
    device.Play(later, music, {});
    device.DestroyVoice(musicVoice);
    EXPECT_FALSE(device.IsPlaying(musicVoice));
    EXPECT_TRUE(device.IsPlaying(later)) << "destroying one voice leaves the others";
    device.Stop(later);
    EXPECT_FALSE(device.IsPlaying(later));
}

TEST_F(AudioHandover, AVoiceDestroyedBeforeTheHandoverStaysGone) {
    device.DestroyVoice(musicVoice);
    // The handover carries over the voices that still exist and must not bring this one back under
    // its old id.
    HandOver();
    EXPECT_FALSE(device.IsPlaying(musicVoice));
    device.Play(musicVoice, music, {});
    EXPECT_FALSE(device.IsPlaying(musicVoice)) << "an unknown voice is ignored";
}

}  // namespace
}  // namespace hl
