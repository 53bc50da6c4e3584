#pragma once

#include <span>

#include "Utils/LevelDesign.h"

namespace huelink {

// The compiled-in designs: 15 loop levels, 24 variants.
class LevelDesignTable {
public:
    LevelDesignTable() = delete;

    static std::span<const LevelDesign> All();

    // The variant of `loopLevel` for `pass`; null when there is none.
    static const LevelDesign* Find(int loopLevel, DesignPass pass);

    // The variant that stored level `storedLevel` of loop level `loopLevel` plays: where the
    // loop level has a first-pass variant, that one while the stored level equals the loop
    // level and the later-pass one after; otherwise the one of every pass. Null when none.
    static const LevelDesign* ForLevel(int storedLevel, int loopLevel);
};

}  // namespace huelink
