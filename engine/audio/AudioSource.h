#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace hl {

// Plays one clip at a time on its own voice of the audio device. Content
// fields: "clip" (a resource path, or null), "volume" (0 to 1), "pitch"
// (playback speed), "loop", "playOnAwake".
//
// Playing without a clip is allowed: the source is started and plays
// nothing. The voice goes when the component is destroyed, and the sound
// with it.
class AudioSource final : public Component {
public:
    ~AudioSource() override;

    // From the start of the clip, with the current volume, pitch and loop.
    void Play();
    // A playing source holds where it stands; UnPause goes on from there.
    void Pause();
    void UnPause();
    void Stop();
    // Playing and not paused.
    bool IsPlaying() const;
    bool IsPaused() const;

    // Another clip stops what the source plays; the new one plays at the next Play.
    const std::shared_ptr<AudioClip>& GetClip() const { return _clip; }
    void SetClip(std::shared_ptr<AudioClip> clip);
    // Clamped to 0..1; heard at once.
    float GetVolume() const { return _volume; }
    void SetVolume(float volume);
    // Pitch and loop take effect at the next Play.
    float GetPitch() const { return _pitch; }
    void SetPitch(float pitch) { _pitch = pitch; }
    bool GetLoop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Plays when the source is first active and enabled.
    void SetPlayOnAwake(bool playOnAwake) { _playOnAwake = playOnAwake; }

    // The device voice; 0 until the source first plays.
    int GetVoice() const { return _voice; }

    void OnEnable() override;
    void OnDestroy() override;
    void Fields(FieldVisitor& visitor) override;

private:
    void ReleaseVoice();

    std::shared_ptr<AudioClip> _clip;
    float _volume = 1.0f;
    float _pitch = 1.0f;
    bool _loop = false;
    bool _playOnAwake = true;
    int _voice = 0;
    bool _awakePlayDone = false;
    bool _released = false;
};

}  // namespace hl
