/*
 * Writes a service's channels and scheduled notifications as lines of text, in the order the
 * service returns them.
 */
#include "engine/platform/NotificationsPrint.h"

#include "engine/core/EscapeText.h"

namespace hl {

void PrintNotifications(std::ostream& out, const NotificationCenter& center) {
    for (const NotificationChannel& channel : center.Channels()) {
        out << "channel\t" << EscapeText(channel.id) << '\t' << EscapeText(channel.name) << '\t'
            << EscapeText(channel.description) << '\n';
    }
    for (const ScheduledNotification& notification : center.Scheduled()) {
        // The time goes out unescaped, since its digits, dashes, colons and T cannot break a
        // field.
        out << "scheduled\t" << FormatLocalDateTime(notification.fireTime) << '\t' << EscapeText(notification.channelId)
            << '\t' << EscapeText(notification.title) << '\t' << EscapeText(notification.text) << '\n';
    }
}

// Looks the service up at each call, so it follows SetNotifications().
void PrintNotifications(std::ostream& out) { PrintNotifications(out, Notifications()); }

}  // namespace hl
