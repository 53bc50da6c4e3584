/*
 * Implements the notification service on two in-memory lists and logs each call before doing its
 * work. Reads are logged too, so printing a recording service adds a Channels and a Scheduled
 * entry to its log.
 */
#include "engine/platform/NotificationsRecording.h"

#include <algorithm>

namespace hl {

std::vector<NotificationChannel> RecordingNotifications::Channels() const {
    _calls.push_back(NotificationCall::Channels);
    return _channels;
}

void RecordingNotifications::RegisterChannel(const NotificationChannel& channel) {
    _calls.push_back(NotificationCall::RegisterChannel);
    const auto same = std::find_if(_channels.begin(), _channels.end(),
                                   [&](const NotificationChannel& c) { return c.id == channel.id; });
    if (same != _channels.end()) {
        *same = channel;
    } else {
        _channels.push_back(channel);
    }
}

int RecordingNotifications::Send(const std::string& title, const std::string& text, const LocalDateTime fireTime,
                                 const std::string& channelId) {
    _calls.push_back(NotificationCall::Send);
    // Ids start at 1, and CancelAll() leaves the counter alone: after ids 1 and 2 are cancelled,
    // the next is 3.
    ++_lastId;
    _scheduled.push_back({_lastId, title, text, fireTime, channelId});
    return _lastId;
}

void RecordingNotifications::CancelAll() {
    _calls.push_back(NotificationCall::CancelAll);
    _scheduled.clear();
}

std::vector<ScheduledNotification> RecordingNotifications::Scheduled() const {
    _calls.push_back(NotificationCall::Scheduled);
    std::vector<ScheduledNotification> sorted = _scheduled;
    // Notifications are stored in id order, so a stable sort by time alone leaves equal times
    // ordered by id.
    std::stable_sort(sorted.begin(), sorted.end(), [](const ScheduledNotification& a, const ScheduledNotification& b) {
        return a.fireTime < b.fireTime;
    });
    return sorted;
}

}  // namespace hl
