#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/Clock.h"

namespace hl {

// The platform's values, stored as these numbers.
enum class NotificationImportance : int {
    None = 0,
    Min = 1,
    Low = 2,
    Default = 3,
    High = 4,
};

enum class LockScreenVisibility : int {
    Secret = -1,
    Private = 0,
    Public = 1,
};

// A channel that notifications are sent on.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
    LockScreenVisibility lockScreenVisibility = LockScreenVisibility::Private;
    bool canBypassDnd = false;
    bool canShowBadge = false;
    bool enableLights = false;
    bool enableVibration = false;
    std::vector<std::int64_t> vibrationPattern;  // milliseconds, off and on in turn; empty: none

    bool operator==(const NotificationChannel&) const = default;
};

// A notification that has been sent and not cancelled.
struct ScheduledNotification {
    int id = 0;
    std::string title;
    std::string text;
    LocalDateTime fireTime{};
    std::string channelId;

    bool operator==(const ScheduledNotification&) const = default;
};

// The platform's local-notification service.
class NotificationCenter {
public:
    virtual ~NotificationCenter() = default;

    // Every registered channel, in the order of registration.
    virtual std::vector<NotificationChannel> Channels() const = 0;

    // Registers a channel; one with the same id is replaced in place.
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;

    // Schedules a notification to show at `fireTime`; returns its id.
    virtual int Send(const std::string& title, const std::string& text, LocalDateTime fireTime,
                     const std::string& channelId) = 0;

    // Drops every scheduled notification and removes every one on display.
    virtual void CancelAll() = 0;

    // Every notification sent and not cancelled, by fire time, then id.
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;

    // Runs `changes` (registrations, sends, cancels) so that the service
    // takes all of them or, when it throws or the service refuses one, none.
    void ChangeTogether(const std::function<void()>& changes);

    // The steps of ChangeTogether; not nested. A service that takes one
    // change at a time need do nothing.
    virtual void BeginChanges() {}
    virtual void CommitChanges() {}
    virtual void RollbackChanges() {}
};

// The process-wide notification service: in memory until the app sets
// another. Passing null restores a fresh in-memory service.
NotificationCenter& Notifications();
void SetNotifications(std::unique_ptr<NotificationCenter> center);

}  // namespace hl
