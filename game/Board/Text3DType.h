#pragma once

#include <cstdint>

namespace huelink {

// The reward texts of a completed link group.
enum class Text3DType : std::int32_t {
    PERFECT = 0,
    WOW = 1,
    WONDERFUL = 2,
    INCREDIBLE = 3,
    GREAT = 4,
    CLEVER = 5,
    SUPER = 6,
};

}  // namespace huelink
