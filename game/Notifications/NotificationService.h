#pragma once

#include <string>

#include "Notifications/NotificationStrategy.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Notifications.h"

namespace huelink {

// Plans the reminders that call the player back, through the platform's
// local notifications on the game's own channel. Keeps no state.
class NotificationService {
public:
    NotificationService() = delete;

    // Cancels everything and plans five reminders, 1 to 30 days from now.
    static void Initialize();
    static void CreateFromStrategy(const NotificationStrategy& notificationStrategy);
    static void CreateNotification(const std::string& title, const std::string& text, hl::LocalDateTime sendTime);
    static void CancelAll();

private:
    static hl::NotificationChannel GetAndroidChannel();
};

}  // namespace huelink
