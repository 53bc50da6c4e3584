/*
 * Holds the one process-wide audio device and registers the audio types with content. The device
 * is created silent on first use, so Audio() has one to return without any setup.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/Resources.h"

namespace hl {

namespace {

std::unique_ptr<AudioDevice>& Device() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}

}  // namespace

void RegisterAudioTypes() {
    ComponentRegistry::Register<AudioSource>("AudioSource");
    Resources::RegisterLoader<AudioClip>("audio clip", ReadAudioClip);
}

AudioDevice& Audio() { return *Device(); }

void SetAudio(std::unique_ptr<AudioDevice> device) {
    // Null brings back silence. The previous device is destroyed here, so references from earlier
    // Audio() calls must not be kept.
    Device() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

}  // namespace hl
