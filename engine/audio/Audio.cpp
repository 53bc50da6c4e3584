#include "engine/audio/Audio.h"

#include "engine/audio/SilentAudioDevice.h"

namespace hl {

namespace {

std::unique_ptr<AudioDevice>& Device() {
    static std::unique_ptr<AudioDevice> device = std::make_unique<SilentAudioDevice>();
    return device;
}

}  // namespace

void RegisterAudioTypes() {}

AudioDevice& Audio() { return *Device(); }

void SetAudio(std::unique_ptr<AudioDevice> device) {
    Device() = device ? std::move(device) : std::make_unique<SilentAudioDevice>();
}

}  // namespace hl
