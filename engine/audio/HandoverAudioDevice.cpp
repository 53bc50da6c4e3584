/*
 * Wraps an audio device so that it can be exchanged while callers keep their clip and voice ids.
 * Callers see ids made here, and each call translates them to the inner device's own. Clip paths
 * and each voice's last clip and settings are remembered, which is what HandOver needs to rebuild
 * everything on the new device.
 */
#include "engine/audio/HandoverAudioDevice.h"

#include <utility>

namespace hl {

HandoverAudioDevice::HandoverAudioDevice(std::unique_ptr<AudioDevice> device) : _device(std::move(device)) {}

// Expects a device, not null. Clips are loaded first because the voices restarted below look them
// up through Inner.
void HandoverAudioDevice::HandOver(std::unique_ptr<AudioDevice> device) {
    for (std::size_t i = 0; i < _clipPaths.size(); ++i) {
        // A clip the new device cannot read leaves an invalid handle in its slot, so the other ids
        // keep their meaning.
        _innerClips[i] = device->LoadClip(_clipPaths[i]);
    }
    for (auto& [id, voice] : _voices) {
        // The state must be read before the old voice is destroyed.
        const bool playing = _device->IsPlaying(voice.inner);
        const bool paused = _device->IsPaused(voice.inner);
        _device->DestroyVoice(voice.inner);
        voice.inner = device->CreateVoice();
        // Loops start again from their beginning with the latest volume; one-shot sounds are not
        // carried over, though their voices remain usable.
        if (voice.settings.loop && (playing || paused)) {
            device->Play(voice.inner, Inner(voice.clip), voice.settings);
            // Played first, then paused, so that a later Resume has something to go on with.
            if (paused) {
                device->Pause(voice.inner);
            }
        }
    }
    // Last, since the loop above still asks the old device about its voices.
    _device = std::move(device);
}

ClipHandle HandoverAudioDevice::Inner(const ClipHandle clip) const {
    // Ids start at 1: clip 3 is at index 2, and 0 or an id beyond the list gives an invalid
    // handle.
    if (clip.id <= 0 || clip.id > static_cast<int>(_innerClips.size())) {
        return {};
    }
    return _innerClips[static_cast<std::size_t>(clip.id - 1)];
}

const HandoverAudioDevice::Voice* HandoverAudioDevice::Find(const int voice) const {
    const auto found = _voices.find(voice);
    return found == _voices.end() ? nullptr : &found->second;
}

ClipHandle HandoverAudioDevice::LoadClip(const std::string& path) {
    const auto found = _clipsByPath.find(path);
    if (found != _clipsByPath.end()) {
        return found->second;
    }
    const ClipHandle inner = _device->LoadClip(path);
    if (!inner.IsValid()) {
        return {};  // the device said so, and remembers the failure
    }
    // Both lists grow together and share an index; the new size is the id. Failed loads are not
    // recorded, so the path is asked for again next time, also on a new device.
    _clipPaths.push_back(path);
    _innerClips.push_back(inner);
    const ClipHandle clip{static_cast<int>(_clipPaths.size())};
    _clipsByPath[path] = clip;
    return clip;
}

float HandoverAudioDevice::ClipLength(const ClipHandle clip) const { return _device->ClipLength(Inner(clip)); }

int HandoverAudioDevice::CreateVoice() {
    // Ids count up and are not reused, so one kept after DestroyVoice finds nothing.
    const int voice = _nextVoice++;
    _voices[voice].inner = _device->CreateVoice();
    return voice;
}

void HandoverAudioDevice::DestroyVoice(const int voice) {
    if (const Voice* found = Find(voice)) {
        _device->DestroyVoice(found->inner);
        _voices.erase(voice);
    }
}

void HandoverAudioDevice::Play(const int voice, const ClipHandle clip, const VoiceSettings& settings) {
    const auto found = _voices.find(voice);
    if (found == _voices.end()) {
        return;
    }
    // Keeps the outer id, which stays right when the inner handles change.
    found->second.clip = clip;
    found->second.settings = settings;
    _device->Play(found->second.inner, Inner(clip), settings);
}

void HandoverAudioDevice::SetVolume(const int voice, const float volume) {
    const auto found = _voices.find(voice);
    if (found != _voices.end()) {
        // Stored as well, so that a loop restarted by HandOver has this volume and not the one
        // given to Play.
        found->second.settings.volume = volume;
        _device->SetVolume(found->second.inner, volume);
    }
}

void HandoverAudioDevice::Pause(const int voice) {
    if (const Voice* found = Find(voice)) {
        _device->Pause(found->inner);
    }
}

void HandoverAudioDevice::Resume(const int voice) {
    if (const Voice* found = Find(voice)) {
        _device->Resume(found->inner);
    }
}

void HandoverAudioDevice::Stop(const int voice) {
    if (const Voice* found = Find(voice)) {
        _device->Stop(found->inner);
    }
}

bool HandoverAudioDevice::IsPlaying(const int voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && _device->IsPlaying(found->inner);
}

bool HandoverAudioDevice::IsPaused(const int voice) const {
    const Voice* found = Find(voice);
    return found != nullptr && _device->IsPaused(found->inner);
}

void HandoverAudioDevice::Update(const float seconds) { _device->Update(seconds); }

}  // namespace hl
