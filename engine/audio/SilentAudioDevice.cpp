/*
 * Stands in for a sound card by doing the bookkeeping of playback without any output. LoadClip
 * takes a clip's length from its WAV header and stores it under a numbered handle, and Play ties a
 * voice to such a handle. Update then moves the position of the playing voices forward and
 * compares it with the stored length, which is how a voice ends or loops. Time passes for the
 * voices through Update alone, so IsPlaying changes at the end of a clip only once Update has run.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "engine/core/Log.h"

namespace hl {

namespace {

// Builds the value from the last byte down, so the result does not depend on the machine's byte
// order: the bytes 10 27 (hex) give 0x27 and then 0x2710, which is 10000. A count above 4 would
// shift the first bytes out.
std::uint32_t ReadLittle(const unsigned char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[i];
    }
    return value;
}

}  // namespace

// Reads the RIFF chunks of a PCM WAV file: "fmt " gives the frame size and
// rate, "data" the sample bytes.
bool ReadWavLength(const std::string& path, float& seconds, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open the file";
        return false;
    }
    unsigned char header[12];
    if (!in.read(reinterpret_cast<char*>(header), sizeof header) ||
        std::string(reinterpret_cast<char*>(header), 4) != "RIFF" ||
        std::string(reinterpret_cast<char*>(header) + 8, 4) != "WAVE") {
        error = "not a WAV file";
        return false;
    }
    std::uint32_t frameBytes = 0;
    std::uint32_t rate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) {
        const std::string id(reinterpret_cast<char*>(chunk), 4);
        const std::uint32_t size = ReadLittle(chunk + 4, 4);
        if (id == "fmt ") {
            unsigned char format[16];
            // A chunk shorter than the 16 bytes read here leaves the loop and ends as "no sample
            // data".
            if (size < sizeof format || !in.read(reinterpret_cast<char*>(format), sizeof format)) {
                break;
            }
            const std::uint32_t channels = ReadLittle(format + 2, 2);
            rate = ReadLittle(format + 4, 4);
            // Bytes of one sample across all channels: 16 bits in stereo give 16 / 8 * 2 = 4.
            // Fewer than 8 bits or no channels give 0, which the data branch refuses before it
            // divides.
            frameBytes = ReadLittle(format + 14, 2) / 8 * channels;
            // Skips what is left of the chunk plus the pad byte that RIFF puts after an odd size.
            // A chunk of 18 bytes skips 18 - 16 + 0 = 2.
            in.seekg(static_cast<std::streamoff>(size - sizeof format + size % 2), std::ios::cur);
        } else if (id == "data") {
            // Also reached when the data chunk comes before any "fmt " chunk, as both values are
            // still 0 then. Otherwise the length comes from the chunk's stated size without
            // reading the samples: 176400 bytes in frames of 4 at a rate of 44100 make 1 second.
            if (frameBytes == 0 || rate == 0) {
                error = "unsupported sample format";
                return false;
            }
            // NOLINTNEXTLINE(bugprone-integer-division): whole frames
            seconds = static_cast<float>(size / frameBytes) / static_cast<float>(rate);
            return true;
        } else {
            in.seekg(static_cast<std::streamoff>(size + size % 2), std::ios::cur);
        }
    }
    error = "no sample data";
    return false;
}

ClipHandle SilentAudioDevice::LoadClip(const std::string& path) {
    const auto found = _clipsByPath.find(path);
    if (found != _clipsByPath.end()) {
        return found->second;
    }
    // A path that failed once is not tried again, so its reason is logged a single time however
    // often the sound is asked for.
    if (_failedPaths.count(path) != 0) {
        return {};
    }
    float seconds = 0.0f;
    std::string error;
    if (!ReadWavLength(path, seconds, error)) {
        LogLine("cannot load sound '" + path + "': " + error);
        _failedPaths.insert(path);
        return {};
    }
    _clipLengths.push_back(seconds);
    // The size after the push is the new id, so the first clip gets 1 and ClipLength looks it up
    // at index 0.
    const ClipHandle clip{static_cast<int>(_clipLengths.size())};
    _clipsByPath[path] = clip;
    return clip;
}

float SilentAudioDevice::ClipLength(const ClipHandle clip) const {
    if (clip.id <= 0 || clip.id > static_cast<int>(_clipLengths.size())) {
        return 0.0f;
    }
    return _clipLengths[static_cast<std::size_t>(clip.id - 1)];
}

int SilentAudioDevice::CreateVoice() {
    const int voice = _nextVoice++;
    _voices[voice] = Voice{};
    return voice;
}

void SilentAudioDevice::DestroyVoice(const int voice) { _voices.erase(voice); }

SilentAudioDevice::Voice* SilentAudioDevice::FindVoice(const int voice) {
    const auto found = _voices.find(voice);
    return found == _voices.end() ? nullptr : &found->second;
}

const SilentAudioDevice::Voice* SilentAudioDevice::FindVoice(const int voice) const {
    const auto found = _voices.find(voice);
    return found == _voices.end() ? nullptr : &found->second;
}

void SilentAudioDevice::Play(const int voice, const ClipHandle clip, const VoiceSettings& settings) {
    Voice* found = FindVoice(voice);
    if (found == nullptr) {
        return;
    }
    found->settings = settings;
    found->position = 0.0f;
    // A handle that is invalid, unknown or of zero length leaves the voice stopped. Since this is
    // the one way into Playing, apart from resuming a paused voice, Update can count on a length
    // above zero.
    const bool playable = clip.IsValid() && ClipLength(clip) > 0.0f;
    found->clip = clip;
    found->state = playable ? State::Playing : State::Stopped;
}

void SilentAudioDevice::SetVolume(const int voice, const float volume) {
    if (Voice* found = FindVoice(voice)) {
        found->settings.volume = volume;
    }
}

void SilentAudioDevice::Pause(const int voice) {
    Voice* found = FindVoice(voice);
    if (found != nullptr && found->state == State::Playing) {
        found->state = State::Paused;
    }
}

void SilentAudioDevice::Resume(const int voice) {
    Voice* found = FindVoice(voice);
    if (found != nullptr && found->state == State::Paused) {
        found->state = State::Playing;
    }
}

void SilentAudioDevice::Stop(const int voice) {
    if (Voice* found = FindVoice(voice)) {
        found->state = State::Stopped;
        found->position = 0.0f;
    }
}

bool SilentAudioDevice::IsPlaying(const int voice) const {
    const Voice* found = FindVoice(voice);
    return found != nullptr && found->state == State::Playing;
}

bool SilentAudioDevice::IsPaused(const int voice) const {
    const Voice* found = FindVoice(voice);
    return found != nullptr && found->state == State::Paused;
}

float SilentAudioDevice::PlayPosition(const int voice) const {
    const Voice* found = FindVoice(voice);
    return found == nullptr ? 0.0f : found->position;
}

void SilentAudioDevice::Update(const float seconds) {
    for (auto& [id, voice] : _voices) {
        if (voice.state != State::Playing) {
            continue;
        }
        const float length = ClipLength(voice.clip);
        // Pitch scales the speed: at pitch 2 a step of 0.5 seconds moves the position by 1. A
        // negative pitch counts as 0 and holds the voice where it is.
        voice.position += seconds * std::max(voice.settings.pitch, 0.0f);
        if (voice.position < length) {
            continue;
        }
        if (voice.settings.loop) {
            // Keeps the overshoot, so a loop stays in time even when one step spans several
            // rounds: position 5 in a clip of 2 seconds goes on at 1.
            voice.position = std::fmod(voice.position, length);
        } else {
            voice.state = State::Stopped;
            voice.position = 0.0f;
        }
    }
}

}  // namespace hl
