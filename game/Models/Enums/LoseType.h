#pragma once

#include <cstdint>

namespace huelink {

// Why a level was lost.
enum class LoseType : std::int32_t {
    OUT_OF_MOVES = 0,  // the player gave up with no move left
};

}  // namespace huelink
