#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"

struct Mix_Chunk;

namespace hl {

// Plays through SDL2_mixer, one mixer channel per voice.
class MixerAudioDevice final : public AudioDevice {
public:
    // Null with a reason when no audio device opens.
    static std::unique_ptr<MixerAudioDevice> Open(std::string& error);
    ~MixerAudioDevice() override;

    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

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
    bool IsSilent() const override { return false; }

private:
    MixerAudioDevice() = default;

    int ChannelOf(int voice) const;  // -1 for an unknown voice
    Mix_Chunk* ChunkAtPitch(ClipHandle clip, float pitch);

    int _frequency = 0;
    int _channels = 0;
    bool _sixteenBit = false;
    std::map<std::string, ClipHandle> _clipsByPath;
    std::set<std::string> _failedPaths;
    std::vector<Mix_Chunk*> _chunks;                     // by clip id - 1
    std::map<std::pair<int, int>, Mix_Chunk*> _pitched;  // by clip id and pitch in hundredths
    std::map<int, int> _channelByVoice;
    std::vector<int> _freeChannels;
    int _channelCount = 0;
    int _nextVoice = 1;
};

// The SDL2_mixer device, or, when no audio device opens, the silent one
// (said once on stderr).
std::unique_ptr<AudioDevice> OpenAudioDevice();

}  // namespace hl
