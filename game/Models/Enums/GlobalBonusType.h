#pragma once

#include <cstdint>

namespace huelink {

enum class GlobalBonusType : std::int32_t {
    ROTATE = 0,  // turns a tapped block group half a turn
    CLEAR = 1,   // removes a tapped tile group
    NONE = 2,    // no bonus armed
};

}  // namespace huelink
