#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace hl {

// Plays nothing, yet keeps every voice's state and play position, so a
// clip that does not loop stops once its length has passed.
class SilentAudioDevice final : public AudioDevice {
public:
    ClipHandle LoadClip(const std::string& path) override;
    float ClipLength(ClipHandle clip) const override;

    int CreateVoice() override;
    void DestroyVoice(int voice) override;

    void Play(int voice, ClipHandle clip, const VoiceSettings& settings) override;
    void SetVolume(int voice, float volume) override;
    void Pause(int voice) override;
    void Resume(int voice) override;
    void Stop(int voice) override;
    bool IsPlaying(int voice) const override;
    bool IsPaused(int voice) const override;

    void Update(float seconds) override;
    bool IsSilent() const override { return true; }

    // Seconds into the voice's clip.
    float PlayPosition(int voice) const;

private:
    enum class State { Stopped, Playing, Paused };
    struct Voice {
        ClipHandle clip;
        VoiceSettings settings;
        State state = State::Stopped;
        float position = 0.0f;
    };

    Voice* FindVoice(int voice);
    const Voice* FindVoice(int voice) const;

    std::map<std::string, ClipHandle> _clipsByPath;
    std::set<std::string> _failedPaths;
    std::vector<float> _clipLengths;  // by clip id - 1
    std::map<int, Voice> _voices;
    int _nextVoice = 1;
};

// The length in seconds of a WAV file; false with a reason when it cannot
// be read.
bool ReadWavLength(const std::string& path, float& seconds, std::string& error);

}  // namespace hl
