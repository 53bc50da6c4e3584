/*
 * Produces pseudo-random numbers from a 64-bit state that each draw advances through NextBits, so
 * the results depend on the seed and on the order of calls. SetSeed and Range act on one shared
 * generator and leave separate instances alone.
 */
#include "engine/core/Random.h"

namespace hl {

namespace {

std::uint64_t SplitMix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

Random& Shared() {
    static Random shared(12345u);
    return shared;
}

}  // namespace

Random::Random(std::uint32_t seed) { Seed(seed); }

void Random::Seed(std::uint32_t seed) {
    _state = SplitMix(seed);
    // The xorshift steps turn a zero state into zero again, so it must not be kept.
    if (_state == 0) {
        _state = 1;
    }
}

std::uint32_t Random::NextBits() {
    // xorshift64*
    _state ^= _state >> 12;
    _state ^= _state << 25;
    _state ^= _state >> 27;
    return static_cast<std::uint32_t>((_state * 0x2545F4914F6CDD1Dull) >> 32);
}

int Random::NextInt(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    // The high half of the product scales 32 bits to the span: bits of 0x80000000 with a span of 6
    // give 3.
    const std::uint64_t offset = (static_cast<std::uint64_t>(NextBits()) * span) >> 32;
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + static_cast<std::int64_t>(offset));
}

float Random::NextValue() { return static_cast<float>(NextBits() / 4294967295.0); }

float Random::NextFloat(float min, float max) { return min + (max - min) * NextValue(); }

void Random::SetSeed(std::uint32_t seed) { Shared().Seed(seed); }
int Random::Range(int minInclusive, int maxExclusive) { return Shared().NextInt(minInclusive, maxExclusive); }

}  // namespace hl
