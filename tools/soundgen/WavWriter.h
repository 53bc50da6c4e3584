#pragma once

#include <string>

#include "Synth.h"

namespace soundgen {

// Writes the buffer as a 16-bit mono PCM WAV file. Returns false when the
// file cannot be written.
bool WriteWav(const std::string& path, const Buffer& buffer);

}  // namespace soundgen
