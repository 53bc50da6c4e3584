#pragma once

#include <memory>

#include "engine/audio/AudioDevice.h"

namespace hl {

// Registers AudioSource and the loader of AudioClip ("Sounds/x" is Sounds/x.wav) with content.
void RegisterAudioTypes();

// The process-wide audio device; silent until SetAudio gives another.
AudioDevice& Audio();
void SetAudio(std::unique_ptr<AudioDevice> device);

}  // namespace hl
