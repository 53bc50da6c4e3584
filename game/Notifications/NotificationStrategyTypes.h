#pragma once

#include <cstdint>

namespace huelink {

// A plan of reminders, named by its day offsets.
enum class NotificationStrategyTypes : std::int32_t {
    SHORT = 0,  // 1, 3, 7 days
    LONG = 1,   // 3, 7, 30 days
    MIXED = 2,  // 1, 3, 7, 14, 30 days
};

}  // namespace huelink
