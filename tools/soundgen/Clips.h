#pragma once

#include <vector>

#include "Synth.h"

namespace soundgen {

struct Clip {
    const char* name;  // file name without ".wav"
    Buffer (*make)();
};

// Every clip of the game, in the order of the sound table.
const std::vector<Clip>& AllClips();

}  // namespace soundgen
