#pragma once

#include <string>

#include "Notifications/NotificationStrategyTypes.h"

namespace huelink {

// What NotificationService::CreateFromStrategy carries out.
class NotificationStrategy {
public:
    NotificationStrategy() : CancelExisting(true) {}

    NotificationStrategyTypes Type = NotificationStrategyTypes::SHORT;
    bool CancelExisting;  // cancel everything pending and on display first
    std::string Title;
    std::string Text;
};

}  // namespace huelink
