/*
 * Reads each listed clip from the content folder with a small WAV parser and checks its format,
 * loudness, length and end points. ReadWav turns a file into a WavInfo, reporting trouble through
 * its error text, and the tests stop on such an error before they look at the other fields. One
 * test covers what all clips share, the other separates the looping music from the one-shot
 * effects.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The clips the sound manager loads as "Sounds/" + name.
const char* const kClipNames[] = {
    "merge-match", "select-match",  "wrong-match", "explosion-match", "win-coin",  "background-music",
    "release",     "release-wrong", "victory",     "open-box",        "coin-move",
};

// Result of ReadWav. Fields filled before an error was met keep their values, so they mean
// something only while error is empty.
struct WavInfo {
    std::string error;  // empty when the file parsed
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    // Divides the count of all samples by the rate, which is a duration for mono only: 44100
    // samples at 22050 Hz give 2.0. A rate of 0 gives 0.
    double Seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0.0; }
};

// Little-endian read. The bytes go through unsigned char first, since a negative char would spread
// its sign bits over the higher bytes. The caller makes sure that at + 3 is inside the string.
std::uint32_t U32(const std::string& b, const std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}

int U16(const std::string& b, const std::size_t at) {
    return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
}

// Walks the RIFF chunks; the first "fmt " and "data" chunks count.
WavInfo ReadWav(const std::string& path) {
    WavInfo info;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        info.error = "cannot open";
        return info;
    }
    const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The length test comes first because the reads after it check no bounds.
    if (bytes.size() < 12 || bytes.compare(0, 4, "RIFF") != 0 || bytes.compare(8, 4, "WAVE") != 0) {
        info.error = "not a RIFF WAVE file";
        return info;
    }
    // The stored size leaves out the 8 bytes of id and size in front, so a 1044-byte file has to
    // hold 1036. Extra bytes at the end are an error too.
    if (U32(bytes, 4) + 8 != bytes.size()) {
        info.error = "RIFF size does not match the file size";
        return info;
    }
    bool haveFormat = false;
    bool haveData = false;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::string id = bytes.substr(at, 4);
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t body = at + 8;
        // Checked before the body is read, so the U16 and U32 calls below stay inside the file.
        if (body + size > bytes.size()) {
            info.error = "chunk '" + id + "' runs past the end";
            return info;
        }
        // The fields read reach up to byte 15 of the body; a shorter chunk is passed over and
        // doesn't count as a format.
        if (id == "fmt " && size >= 16) {
            info.format = U16(bytes, body);
            info.channels = U16(bytes, body + 2);
            info.sampleRate = static_cast<int>(U32(bytes, body + 4));
            info.bitsPerSample = U16(bytes, body + 14);
            haveFormat = true;
        } else if (id == "data") {
            // Takes whole 16-bit samples only: a size of 5 gives those at 0 and 2 and drops the
            // last byte.
            for (std::size_t i = 0; i + 1 < size; i += 2) {
                info.samples.push_back(static_cast<std::int16_t>(U16(bytes, body + i)));
            }
            haveData = true;
        }
        // Chunks start at even offsets, so an odd body is followed by a pad byte: body 20 with
        // size 5 continues at 26.
        at = body + size + (size & 1);
    }
    if (!haveFormat || !haveData) {
        info.error = "missing fmt or data chunk";
    }
    return info;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t s : samples) {
        // Worked out in int, where -32768 becomes 32768, a value int16_t can't hold.
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return peak;
}

}  // namespace

TEST(ServicesSounds, EveryClipIsAnAudibleUnclippedMonoPcmWav) {
    for (const char* const name : kClipNames) {
        SCOPED_TRACE(name);
        const WavInfo wav = ReadWav(std::string(HUELINK_SOURCE_DIR) + "/content/Sounds/" + name + ".wav");
        // An ASSERT leaves the whole test, so clips after an unreadable one aren't checked; the
        // EXPECTs below let the loop go on.
        ASSERT_EQ(wav.error, "");
        EXPECT_EQ(wav.format, 1);  // PCM
        EXPECT_EQ(wav.channels, 1);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_TRUE(wav.sampleRate == 44100 || wav.sampleRate == 22050) << wav.sampleRate;
        const int peak = Peak(wav.samples);
        // The integer division gives 3276, so the loudest sample has to reach at least 3277.
        EXPECT_GT(peak, 32767 / 10) << "too quiet";
        EXPECT_LT(peak, 32767) << "clipped";
    }
}

TEST(ServicesSounds, EffectsEndWithinTheirTwoSecondObjectAndTheMusicIsALoop) {
    for (const char* const name : kClipNames) {
        SCOPED_TRACE(name);
        const WavInfo wav = ReadWav(std::string(HUELINK_SOURCE_DIR) + "/content/Sounds/" + name + ".wav");
        ASSERT_EQ(wav.error, "");
        // front() and back() below need at least one sample.
        ASSERT_FALSE(wav.samples.empty());
        const int seam = std::abs(wav.samples.back() - wav.samples.front());
        // The music alone is judged by its seam, which must stay below 32767 / 20 = 1638; the
        // other clips are judged by each end on its own.
        if (std::string(name) == "background-music") {
            EXPECT_GE(wav.Seconds(), 16.0);
            EXPECT_LE(wav.Seconds(), 24.0);
            // Played in a loop: the last sample leads smoothly into the first.
            EXPECT_LT(seam, 32767 / 20);
        } else {
            // A one-shot source is destroyed 2 s after it starts.
            EXPECT_LE(wav.Seconds(), 2.0);
            // Starts and ends in silence, so no click.
            EXPECT_LT(std::abs(wav.samples.front()), 64);
            EXPECT_LT(std::abs(wav.samples.back()), 64);
        }
    }
}
