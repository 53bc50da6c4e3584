#pragma once

#include <memory>
#include <string>

namespace hl {

// A sound loaded from a WAV file; 0 is none.
struct ClipHandle {
    int id = 0;
    bool IsValid() const { return id != 0; }
};

struct VoiceSettings {
    float volume = 1.0f;  // 0..1
    float pitch = 1.0f;   // playback speed
    bool loop = false;
};

// Plays clips on voices (one voice per audio source). Voices are small ids
// handed out by CreateVoice(); an unknown id is ignored.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Loads a WAV file once; later calls with the same path return the same
    // clip. An invalid clip when the file cannot be read (said once on
    // stderr, naming the file).
    virtual ClipHandle LoadClip(const std::string& path) = 0;
    virtual float ClipLength(ClipHandle clip) const = 0;  // seconds; 0 for none

    virtual int CreateVoice() = 0;
    virtual void DestroyVoice(int voice) = 0;

    // Starts the clip from its beginning, replacing what the voice played.
    virtual void Play(int voice, ClipHandle clip, const VoiceSettings& settings) = 0;
    virtual void SetVolume(int voice, float volume) = 0;
    virtual void Pause(int voice) = 0;
    virtual void Resume(int voice) = 0;  // a paused voice goes on where it stood
    virtual void Stop(int voice) = 0;
    // Playing and not paused.
    virtual bool IsPlaying(int voice) const = 0;
    virtual bool IsPaused(int voice) const = 0;

    // Advances by real (unscaled) seconds; call once a frame.
    virtual void Update(float seconds) = 0;

    virtual bool IsSilent() const = 0;
};

}  // namespace hl
