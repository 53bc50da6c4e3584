/*
 * Plays sound clips through SDL2_mixer by giving every voice a mixer channel of its own. Open
 * starts SDL's audio subsystem and then the mixer, and the destructor undoes both in reverse. A
 * clip handle is a 1-based index into _chunks, and a voice number is looked up in _channelByVoice
 * whenever it is used. Play joins the two: it finds the channel, picks the chunk at the wanted
 * pitch, resampling it on first use, and starts it. OpenAudioDevice falls back to the silent
 * device when Open gives null.
 */
#include "engine/backend/audio/MixerAudioDevice.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/QuietStderr.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/core/Log.h"

namespace hl {

std::unique_ptr<MixerAudioDevice> MixerAudioDevice::Open(std::string& error) {
    const QuietStderr quiet;
    KeepOwnSignalHandlers();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
        error = Mix_GetError();
        // No device object exists yet whose destructor would do this, so the subsystem started
        // above is shut down here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    std::unique_ptr<MixerAudioDevice> device(new MixerAudioDevice());
    Uint16 format = 0;
    // The rate and channel count passed to Mix_OpenAudio are requests. ClipLength and ChunkAtPitch
    // calculate with what was really opened.
    Mix_QuerySpec(&device->_frequency, &format, &device->_channels);
    device->_sixteenBit = format == AUDIO_S16SYS;
    // The mixer starts with channels of its own. Dropping them makes its count agree with
    // _channelCount, which starts at 0 and grows in CreateVoice.
    Mix_AllocateChannels(0);
    return device;
}

// Channels are halted before their chunks are freed, and the chunks are freed before the mixer
// closes. ChunkAtPitch stores just its own copies in _pitched, not the source chunks it may
// return, so no chunk is freed twice.
MixerAudioDevice::~MixerAudioDevice() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : _chunks) {
        Mix_FreeChunk(chunk);
    }
    for (auto& [key, chunk] : _pitched) {
        Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Remembers both outcomes by path: a loaded file gives the same handle again, and a failed one is
// logged once and not tried again. Handles stay valid because _chunks is not shortened while the
// device lives.
ClipHandle MixerAudioDevice::LoadClip(const std::string& path) {
    const auto found = _clipsByPath.find(path);
    if (found != _clipsByPath.end()) {
        return found->second;
    }
    if (_failedPaths.count(path) != 0) {
        return {};
    }
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        LogLine("cannot load sound '" + path + "': " + Mix_GetError());
        _failedPaths.insert(path);
        return {};
    }
    _chunks.push_back(chunk);
    // The size after the push is the id, so the first clip gets id 1 and sits at index 0.
    const ClipHandle clip{static_cast<int>(_chunks.size())};
    _clipsByPath[path] = clip;
    return clip;
}

// Divides bytes by the size of a frame, then by the rate. At 44100 Hz in stereo, 176400 bytes are
// 44100 frames of 4 bytes, or 1 second. An unknown clip has length 0.
float MixerAudioDevice::ClipLength(const ClipHandle clip) const {
    if (clip.id <= 0 || clip.id > static_cast<int>(_chunks.size()) || _frequency <= 0 || _channels <= 0) {
        return 0.0f;
    }
    const Mix_Chunk* chunk = _chunks[static_cast<std::size_t>(clip.id - 1)];
    // The mixer keeps every chunk in its own format: 16-bit samples.
    const Uint32 frames = chunk->alen / static_cast<Uint32>(2 * _channels);
    return static_cast<float>(frames) / static_cast<float>(_frequency);
}

// Takes a freed channel before adding a new one, but hands out a fresh voice number each time. If
// voice 1 on channel 0 is destroyed, the next voice may be number 2 on channel 0, and calls that
// still use voice 1 find no channel instead of disturbing voice 2.
int MixerAudioDevice::CreateVoice() {
    int channel = 0;
    if (_freeChannels.empty()) {
        channel = _channelCount++;
        Mix_AllocateChannels(_channelCount);
    } else {
        channel = _freeChannels.back();
        _freeChannels.pop_back();
    }
    const int voice = _nextVoice++;
    _channelByVoice[voice] = channel;
    return voice;
}

void MixerAudioDevice::DestroyVoice(const int voice) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    // The channel falls silent before it goes back to the pool, so its next voice does not inherit
    // a playing sound.
    Mix_HaltChannel(channel);
    _channelByVoice.erase(voice);
    _freeChannels.push_back(channel);
}

int MixerAudioDevice::ChannelOf(const int voice) const {
    const auto found = _channelByVoice.find(voice);
    return found == _channelByVoice.end() ? -1 : found->second;
}

// A copy of the clip resampled so that it plays `pitch` times as fast.
Mix_Chunk* MixerAudioDevice::ChunkAtPitch(const ClipHandle clip, const float pitch) {
    // The clip id must already be checked, as Play does before it calls this.
    Mix_Chunk* source = _chunks[static_cast<std::size_t>(clip.id - 1)];
    // Rounding to hundredths limits how many copies are kept: a pitch of 1.004 becomes 100 and
    // uses the original chunk.
    const int hundredths = static_cast<int>(std::lround(pitch * 100.0f));
    if (hundredths == 100 || hundredths <= 0 || !_sixteenBit) {
        return source;
    }
    const std::pair<int, int> key(clip.id, hundredths);
    const auto found = _pitched.find(key);
    if (found != _pitched.end()) {
        return found->second;
    }
    const auto channels = static_cast<std::size_t>(_channels);
    const std::size_t frames = source->alen / (2 * channels);
    const double step = hundredths / 100.0;
    // Pitch 2.0 gives step 2, so 1000 frames become 500; pitch 0.5 gives step 0.5 and 2000 frames.
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(frames) / step);
    if (frames < 2 || outFrames < 1) {
        return source;
    }
    std::vector<Sint16> in(frames * channels);
    std::memcpy(in.data(), source->abuf, in.size() * sizeof(Sint16));
    // Mix_FreeChunk releases sample memory with SDL's allocator, so it has to come from there too.
    auto* out = static_cast<Sint16*>(SDL_malloc(outFrames * channels * sizeof(Sint16)));
    if (out == nullptr) {
        return source;
    }
    // Each output frame blends the two source frames around its position. With step 1.5, output
    // frame 1 lies at 1.5 and takes half of frame 1 and half of frame 2. At the end b stops at the
    // last frame, so nothing past the buffer is read.
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double at = static_cast<double>(i) * step;
        const std::size_t a = std::min(static_cast<std::size_t>(at), frames - 1);
        const std::size_t b = std::min(a + 1, frames - 1);
        const double t = at - static_cast<double>(a);
        for (std::size_t c = 0; c < channels; ++c) {
            const double value = in[a * channels + c] * (1.0 - t) + in[b * channels + c] * t;
            out[i * channels + c] = static_cast<Sint16>(std::lround(value));
        }
    }
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    if (chunk == nullptr) {
        SDL_free(out);
        return source;
    }
    // Tells Mix_FreeChunk to release the sample buffer along with the chunk.
    chunk->allocated = 1;
    chunk->abuf = reinterpret_cast<Uint8*>(out);
    chunk->alen = static_cast<Uint32>(outFrames * channels * sizeof(Sint16));
    chunk->volume = MIX_MAX_VOLUME;
    // Copies are stored when complete. After a failed allocation the source was returned instead,
    // and a later call tries again.
    _pitched[key] = chunk;
    return chunk;
}

void MixerAudioDevice::Play(const int voice, const ClipHandle clip, const VoiceSettings& settings) {
    const int channel = ChannelOf(voice);
    if (channel < 0) {
        return;
    }
    // Halting comes before the clip check, so playing an invalid clip silences the voice.
    Mix_HaltChannel(channel);
    if (!clip.IsValid() || clip.id > static_cast<int>(_chunks.size())) {
        return;
    }
    // Set before the start, because a reused channel still has the volume of its former sound.
    SetVolume(voice, settings.volume);
    Mix_PlayChannel(channel, ChunkAtPitch(clip, settings.pitch), settings.loop ? -1 : 0);
}

void MixerAudioDevice::SetVolume(const int voice, const float volume) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        const float clamped = std::clamp(volume, 0.0f, 1.0f);
        // Maps 0..1 onto the mixer's 0..128, so 0.5 becomes 64.
        Mix_Volume(channel, static_cast<int>(std::lround(clamped * MIX_MAX_VOLUME)));
    }
}

void MixerAudioDevice::Pause(const int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0 && Mix_Playing(channel) != 0) {
        Mix_Pause(channel);
    }
}

void MixerAudioDevice::Resume(const int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_Resume(channel);
    }
}

void MixerAudioDevice::Stop(const int voice) {
    const int channel = ChannelOf(voice);
    if (channel >= 0) {
        Mix_HaltChannel(channel);
    }
}

// Mix_Playing also counts a paused channel as playing, so this and IsPaused both need Mix_Paused
// to tell the two apart.
bool MixerAudioDevice::IsPlaying(const int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0;
}

bool MixerAudioDevice::IsPaused(const int voice) const {
    const int channel = ChannelOf(voice);
    return channel >= 0 && Mix_Playing(channel) != 0 && Mix_Paused(channel) != 0;
}

// SDL mixes on its own audio thread, so there is nothing to advance per frame.
void MixerAudioDevice::Update(float) {}

std::unique_ptr<AudioDevice> OpenAudioDevice() {
    std::string error;
    std::unique_ptr<MixerAudioDevice> mixer = MixerAudioDevice::Open(error);
    if (mixer) {
        return mixer;
    }
    // Static, so repeated failures are logged once for the whole run.
    static bool told = false;
    if (!told) {
        LogLine("no audio device (" + error + "); the game goes on without sound");
        told = true;
    }
    return std::make_unique<SilentAudioDevice>();
}

}  // namespace hl
