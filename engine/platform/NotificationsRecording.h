/*
 * Declares an in-memory notification service with a call log, so that a caller can check both the
 * resulting state and the calls that led to it.
 */
#pragma once

#include <vector>

#include "engine/platform/Notifications.h"

namespace hl {

enum class NotificationCall {
    Channels,
    RegisterChannel,
    Send,
    CancelAll,
    Scheduled,
};

// Keeps channels and notifications in memory and logs every call, in order.
class RecordingNotifications final : public NotificationCenter {
public:
    std::vector<NotificationChannel> Channels() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const std::string& title, const std::string& text, LocalDateTime fireTime,
             const std::string& channelId) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;

    const std::vector<NotificationCall>& Calls() const { return _calls; }
    // Empties the log alone; channels, notifications and the id counter stay.
    void ClearCalls() { _calls.clear(); }

private:
    std::vector<NotificationChannel> _channels;
    std::vector<ScheduledNotification> _scheduled;
    int _lastId = 0;
    // Mutable because the const reads Channels() and Scheduled() also append to it.
    mutable std::vector<NotificationCall> _calls;
};

}  // namespace hl
