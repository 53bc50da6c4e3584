#pragma once

#include <memory>
#include <ostream>
#include <vector>

#include "engine/backend/platform/SqliteDatabase.h"
#include "engine/platform/Notifications.h"

namespace hl {

// Keeps channels and scheduled notifications in two tables of the save
// database:
//   notification_channels    one row a channel, in registration order
//   scheduled_notifications  one row a notification sent and not cancelled,
//                            fire_time as local "YYYY-MM-DDTHH:MM:SS"
// Every change outside a group is committed before it returns; a group
// (ChangeTogether) is one transaction. A change that the database refuses
// (a full disk, another program's lock) is dropped, with the rest of its
// group, as the platform drops what it refuses; the first of a run of
// refusals is said on `log`. Ids that count past half the 32-bit range
// start again from 1 at the next cancel, so they never run out. A failure of a read throws SqliteError;
// a scheduled row that cannot be read back throws std::runtime_error naming
// the row. A channel row that cannot be read back is left out of Channels(),
// said once on `log`, so that the game registers the channel again from its
// own values.
class SqliteNotifications final : public NotificationCenter {
public:
    // The tables that the database must hold for this service.
    static std::vector<SqliteTable> Tables();

    SqliteNotifications(std::shared_ptr<SqliteDatabase> database, std::ostream& log);

    std::vector<NotificationChannel> Channels() const override;
    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(const std::string& title, const std::string& text, LocalDateTime fireTime,
             const std::string& channelId) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override;

    void BeginChanges() override;
    void CommitChanges() override;
    void RollbackChanges() override;

private:
    // Runs one change; a refusal drops it, and the rest of an open group.
    void Change(const std::function<void()>& change);
    void Refused(const std::exception& error);

    std::shared_ptr<SqliteDatabase> _database;
    std::ostream& _log;
    mutable bool _saidBadChannel = false;
    bool _saidRefusal = false;
    bool _inGroup = false;
    bool _groupRefused = false;
    mutable SqliteStatement _listChannels;
    SqliteStatement _registerChannel;
    SqliteStatement _send;
    SqliteStatement _cancelAll;
    SqliteStatement _restartIds;
    mutable SqliteStatement _listScheduled;
};

}  // namespace hl
