#pragma once

#include <cstdint>
#include <limits>

namespace huelink {

// Money, levels and bonus counts are 32-bit: a sum past either end stops at
// that end instead of wrapping.
inline int SaturatingAdd(const int value, const int amount) {
    const std::int64_t sum = static_cast<std::int64_t>(value) + amount;
    if (sum > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (sum < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(sum);
}

}  // namespace huelink
