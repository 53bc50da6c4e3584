/*
 * Drives one device voice from a component's clip and settings. The voice is made by the first
 * Play, and until then its id is 0 and pausing, stopping and queries do nothing. Destruction
 * releases it for good.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/content/FieldVisitor.h"

namespace hl {

AudioSource::~AudioSource() { ReleaseVoice(); }

void AudioSource::Play() {
    // After release no voice may be created, as nothing would be left to play it for.
    if (_released) {
        return;
    }
    if (_voice == 0) {
        _voice = Audio().CreateVoice();
    }
    VoiceSettings settings;
    settings.volume = _volume;
    settings.pitch = _pitch;
    settings.loop = _loop;
    // Without a clip the invalid handle still goes to the device, so the voice counts as started.
    Audio().Play(_voice, _clip ? _clip->GetHandle() : ClipHandle{}, settings);
}

void AudioSource::Pause() {
    if (_voice != 0) {
        Audio().Pause(_voice);
    }
}

void AudioSource::UnPause() {
    if (_voice != 0) {
        Audio().Resume(_voice);
    }
}

void AudioSource::Stop() {
    if (_voice != 0) {
        Audio().Stop(_voice);
    }
}

bool AudioSource::IsPlaying() const { return _voice != 0 && Audio().IsPlaying(_voice); }

bool AudioSource::IsPaused() const { return _voice != 0 && Audio().IsPaused(_voice); }

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the same clip again leaves it playing.
    if (clip != _clip) {
        Stop();
    }
    _clip = std::move(clip);
}

void AudioSource::SetVolume(const float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    if (_voice != 0) {
        Audio().SetVolume(_voice, _volume);
    }
}

void AudioSource::OnEnable() {
    // Enabling the source again does not replay the sound; the flag is used up only when a play
    // really happens.
    if (_playOnAwake && !_awakePlayDone) {
        _awakePlayDone = true;
        Play();
    }
}

void AudioSource::OnDestroy() { ReleaseVoice(); }

void AudioSource::ReleaseVoice() {
    // Runs from both OnDestroy and the destructor; zeroing the id makes the second call harmless.
    _released = true;
    if (_voice != 0) {
        Audio().DestroyVoice(_voice);
        _voice = 0;
    }
}

void AudioSource::Fields(FieldVisitor& visitor) {
    // These names are the keys used in content, so renaming one changes the format.
    visitor.Field("clip", _clip);
    visitor.Field("volume", _volume);
    visitor.Field("pitch", _pitch);
    visitor.Field("loop", _loop);
    visitor.Field("playOnAwake", _playOnAwake);
}

}  // namespace hl
