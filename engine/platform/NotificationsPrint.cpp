#include "engine/platform/NotificationsPrint.h"

namespace hl {

void PrintNotifications(std::ostream& out, const NotificationCenter& center) {
    for (const NotificationChannel& channel : center.Channels()) {
        out << "channel\t" << channel.id << '\t' << channel.name << '\t' << channel.description << '\n';
    }
    for (const ScheduledNotification& notification : center.Scheduled()) {
        out << "scheduled\t" << FormatLocalDateTime(notification.fireTime) << '\t' << notification.channelId << '\t'
            << notification.title << '\t' << notification.text << '\n';
    }
}

void PrintNotifications(std::ostream& out) { PrintNotifications(out, Notifications()); }

}  // namespace hl
