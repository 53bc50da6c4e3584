#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace hl {

// Plays on one device and can hand everything over to another while the
// game runs: the silent device until the sound card has opened. Its own
// voice and clip ids stay the same across a handover, so sources keep
// theirs. On the new device looping voices go on from their start (the
// music), as do their pauses; a short sound in flight is dropped.
class HandoverAudioDevice final : public AudioDevice {
public:
    explicit HandoverAudioDevice(std::unique_ptr<AudioDevice> device);

    void HandOver(std::unique_ptr<AudioDevice> device);
    const AudioDevice& Current() const { return *_device; }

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
    bool IsSilent() const override { return _device->IsSilent(); }

private:
    struct Voice {
        int inner = 0;    // the voice on the current device
        ClipHandle clip;  // ours
        VoiceSettings settings;
    };
    ClipHandle Inner(ClipHandle clip) const;  // the current device's handle of our clip
    const Voice* Find(int voice) const;

    std::unique_ptr<AudioDevice> _device;
    std::vector<std::string> _clipPaths;  // by our clip id - 1
    std::vector<ClipHandle> _innerClips;  // by our clip id - 1
    std::map<std::string, ClipHandle> _clipsByPath;
    std::map<int, Voice> _voices;
    int _nextVoice = 1;
};

}  // namespace hl
