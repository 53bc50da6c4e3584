#pragma once

#include <cstdint>

namespace hl {

// Seedable random numbers, the same sequence on every platform.
// The static functions use one shared generator.
class Random {
public:
    explicit Random(std::uint32_t seed = 1);

    void Seed(std::uint32_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int NextInt(int minInclusive, int maxExclusive);
    // A float in [min, max].
    float NextFloat(float min, float max);
    // A float in [0, 1].
    float NextValue();

    static void SetSeed(std::uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);

private:
    std::uint32_t NextBits();
    std::uint64_t _state;
};

}  // namespace hl
