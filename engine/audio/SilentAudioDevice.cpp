#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>

namespace hl {

bool ReadWavLength(const std::string& path, float& seconds, std::string& error) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length) == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_FreeWAV(buffer);
    const int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
    if (frameBytes <= 0 || wavFormat.freq <= 0) {
        error = "unsupported sample format";
        return false;
    }
    seconds = static_cast<float>(length / static_cast<Uint32>(frameBytes)) / static_cast<float>(wavFormat.freq);
    return true;
}

ClipHandle SilentAudioDevice::LoadClip(const std::string& path) {
    const auto found = _clipsByPath.find(path);
    if (found != _clipsByPath.end()) {
        return found->second;
    }
    if (_failedPaths.count(path) != 0) {
        return {};
    }
    float seconds = 0.0f;
    std::string error;
    if (!ReadWavLength(path, seconds, error)) {
        std::fprintf(stderr, "huelink: cannot load sound '%s': %s\n", path.c_str(), error.c_str());
        _failedPaths.insert(path);
        return {};
    }
    _clipLengths.push_back(seconds);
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

void SilentAudioDevice::DestroyVoice(const int voice) {
    _voices.erase(voice);
}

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
        voice.position += seconds * std::max(voice.settings.pitch, 0.0f);
        if (voice.position < length) {
            continue;
        }
        if (voice.settings.loop) {
            voice.position = std::fmod(voice.position, length);
        } else {
            voice.state = State::Stopped;
            voice.position = 0.0f;
        }
    }
}

}  // namespace hl
