#pragma once

#include "engine/platform/Notifications.h"

struct sqlite3;

namespace hl {

// Keeps channels and scheduled notifications in two tables of the save
// database, created when missing:
//   notification_channels    one row a channel, in registration order
//   scheduled_notifications  one row a notification sent and not cancelled,
//                            fire_time as local "YYYY-MM-DDTHH:MM:SS"
// The connection stays owned by the caller and must outlive this object.
// Failures of SQLite, and rows that cannot be read back, throw
// std::runtime_error with SQLite's message or the row at fault.
class SqliteNotifications final : public NotificationCenter {
public:
    explicit SqliteNotifications(sqlite3* database);

    std::vector<NotificationChannel> Channels() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const std::string& title, const std::string& text, LocalDateTime fireTime,
             const std::string& channelId) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;

private:
    sqlite3* _database;
};

}  // namespace hl
