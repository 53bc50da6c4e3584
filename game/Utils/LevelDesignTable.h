#pragma once

#include <span>

#include "Utils/LevelDesign.h"

// The compiled-in designs: 15 loop levels, 24 variants.
class LevelDesignTable {
public:
    LevelDesignTable() = delete;

    static std::span<const LevelDesign> All();

    // The variant of `loopLevel` for `pass`; null when there is none.
    static const LevelDesign* Find(int loopLevel, DesignPass pass);
};
