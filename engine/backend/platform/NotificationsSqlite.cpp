/*
 * Stores notification channels and scheduled notifications through statements prepared once on a
 * shared SQLite database. Writes pass through Change, which turns a refusal by the database into a
 * dropped change and a log line; reads step through a query and rebuild the objects row by row.
 * Between BeginChanges and CommitChanges or RollbackChanges the writes share one transaction, and
 * _groupRefused makes the rest of a group be skipped after its first refusal.
 */
#include "engine/backend/platform/NotificationsSqlite.h"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/backend/platform/SqliteError.h"

namespace hl {

namespace {

// Resets a statement however the scope ends, so that no read stays open.
class ResetOnExit {
public:
    // The reset at entry matters too: SQLite refuses new bindings on a statement that is still in
    // the middle of a run.
    explicit ResetOnExit(SqliteStatement& statement) : _statement(statement) { _statement.Reset(); }
    ~ResetOnExit() { _statement.Reset(); }
    ResetOnExit(const ResetOnExit&) = delete;
    ResetOnExit& operator=(const ResetOnExit&) = delete;

private:
    SqliteStatement& _statement;
};

// Writes the pattern as a JSON array, such as [0,250,100], which PatternFromText reads back.
std::string PatternToText(const std::vector<std::int64_t>& pattern) { return nlohmann::json(pattern).dump(); }

// The pattern of a stored channel, or nothing when the text is not one.
std::optional<std::vector<std::int64_t>> PatternFromText(const std::string& text) {
    // Both broken JSON and JSON of another type, such as an object, end in the catch and count as
    // no pattern.
    try {
        return nlohmann::json::parse(text).get<std::vector<std::int64_t>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace

// AUTOINCREMENT on position gives the registration order that Channels() sorts by; on the
// scheduled ids it makes SQLite remember the highest one used, so ids are not reused after the
// rows are deleted.
std::vector<SqliteTable> SqliteNotifications::Tables() {
    return {
        {"notification_channels",
         "CREATE TABLE notification_channels (position INTEGER PRIMARY KEY AUTOINCREMENT, "
         "id TEXT NOT NULL UNIQUE, name TEXT NOT NULL, description TEXT NOT NULL, "
         "importance INTEGER NOT NULL, lock_screen_visibility INTEGER NOT NULL, "
         "can_bypass_dnd INTEGER NOT NULL, can_show_badge INTEGER NOT NULL, enable_lights INTEGER NOT NULL, "
         "enable_vibration INTEGER NOT NULL, vibration_pattern TEXT NOT NULL)"},
        {"scheduled_notifications",
         "CREATE TABLE scheduled_notifications (id INTEGER PRIMARY KEY AUTOINCREMENT, title TEXT NOT NULL, "
         "text TEXT NOT NULL, fire_time TEXT NOT NULL, channel_id TEXT NOT NULL)"},
    };
}

// The statements are prepared here, so the tables of Tables() must already exist in the database.
// Only a reference to the log is kept: the stream must outlive this object.
SqliteNotifications::SqliteNotifications(std::shared_ptr<SqliteDatabase> database, std::ostream& log)
    : _database(std::move(database)),
      _log(log),
      _listChannels(_database->Prepare(
          "SELECT id, name, description, importance, lock_screen_visibility, can_bypass_dnd, can_show_badge, "
          "enable_lights, enable_vibration, vibration_pattern FROM notification_channels ORDER BY position")),
      // An upsert keeps the row, and so the channel's place in the list.
      _registerChannel(_database->Prepare(
          "INSERT INTO notification_channels (id, name, description, importance, lock_screen_visibility, "
          "can_bypass_dnd, can_show_badge, enable_lights, enable_vibration, vibration_pattern) "
          "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) "
          "ON CONFLICT (id) DO UPDATE SET name = excluded.name, description = excluded.description, "
          "importance = excluded.importance, lock_screen_visibility = excluded.lock_screen_visibility, "
          "can_bypass_dnd = excluded.can_bypass_dnd, can_show_badge = excluded.can_show_badge, "
          "enable_lights = excluded.enable_lights, enable_vibration = excluded.enable_vibration, "
          "vibration_pattern = excluded.vibration_pattern")),
      _send(_database->Prepare(
          "INSERT INTO scheduled_notifications (title, text, fire_time, channel_id) VALUES (?, ?, ?, ?) "
          "RETURNING id")),
      _cancelAll(_database->Prepare("DELETE FROM scheduled_notifications")),
      // Ids go on counting after a cancel, up to half the 32-bit range;
      // past that (a save written by hand) the next cancel starts them at 1.
      _restartIds(_database->Prepare(
          "DELETE FROM sqlite_sequence WHERE name = 'scheduled_notifications' AND seq >= 1073741824")),
      _listScheduled(_database->Prepare(
          "SELECT id, title, text, fire_time, channel_id FROM scheduled_notifications ORDER BY fire_time, id")) {}

// The column numbers follow the order of the SELECT list in the constructor; a column added there
// in the middle shifts every number after it.
std::vector<NotificationChannel> SqliteNotifications::Channels() const {
    const ResetOnExit reset(_listChannels);
    std::vector<NotificationChannel> channels;
    while (_listChannels.Step()) {
        NotificationChannel channel;
        channel.id = _listChannels.ColumnText(0);
        channel.name = _listChannels.ColumnText(1);
        channel.description = _listChannels.ColumnText(2);
        channel.importance = static_cast<NotificationImportance>(_listChannels.ColumnInt(3));
        channel.lockScreenVisibility = static_cast<LockScreenVisibility>(_listChannels.ColumnInt(4));
        channel.canBypassDnd = _listChannels.ColumnInt(5) != 0;
        channel.canShowBadge = _listChannels.ColumnInt(6) != 0;
        channel.enableLights = _listChannels.ColumnInt(7) != 0;
        channel.enableVibration = _listChannels.ColumnInt(8) != 0;
        const std::string patternText = _listChannels.ColumnText(9);
        std::optional<std::vector<std::int64_t>> pattern = PatternFromText(patternText);
        if (!pattern) {
            // Only the first bad channel is logged in this object's lifetime, though each bad one
            // is left out at every call.
            if (!_saidBadChannel) {
                _log << "warning: notification channel '" << channel.id << "' has a bad vibration pattern ("
                     << patternText.substr(0, 40) << "); it is registered again from the game's values\n";
                _saidBadChannel = true;
            }
            continue;
        }
        channel.vibrationPattern = std::move(*pattern);
        channels.push_back(std::move(channel));
    }
    return channels;
}

// The flag keeps a run of refusals to one line. It is cleared by the next change that succeeds
// outside a group, or by a group's successful commit.
void SqliteNotifications::Refused(const std::exception& error) {
    if (!_saidRefusal) {
        _log << "warning: cannot write the reminders (" << error.what() << "); they are dropped\n";
        _saidRefusal = true;
    }
}

// Only SqliteError counts as a refusal; another exception, such as the one Send throws for a
// missing id, goes on to the caller.
void SqliteNotifications::Change(const std::function<void()>& change) {
    // The group's transaction is already gone. Running the change now would commit it alone,
    // although the group it belongs to was dropped.
    if (_inGroup && _groupRefused) {
        return;
    }
    try {
        change();
        // Within a group success is not yet certain, as the commit can still be refused;
        // CommitChanges clears the flag instead.
        if (!_inGroup) {
            _saidRefusal = false;
        }
    } catch (const SqliteError& error) {
        Refused(error);
        // This comes before the rollback, which uses the noted lack of space to decide whether to
        // empty the log. A transaction that is open outside our group is left to whoever began it.
        _database->NoteFailedWrite(error);
        if (_inGroup) {
            _groupRefused = true;
        }
        // Ends our group; outside one it only lets the database make room.
        if (_inGroup || !_database->InTransaction()) {
            _database->Rollback();
        }
    }
}

// A refused begin is not thrown: the group still counts as open, and Change skips its writes until
// CommitChanges or RollbackChanges ends it.
void SqliteNotifications::BeginChanges() {
    _inGroup = true;
    _groupRefused = false;
    try {
        _database->Begin();
    } catch (const SqliteError& error) {
        Refused(error);
        _groupRefused = true;
    }
}

void SqliteNotifications::CommitChanges() {
    _inGroup = false;
    // The transaction was rolled back at the refusal, or never began, so there is nothing to
    // commit.
    if (_groupRefused) {
        return;
    }
    try {
        _database->Commit();
        _saidRefusal = false;
    } catch (const SqliteError& error) {
        // The database has already rolled back by the time its Commit throws, so only the report
        // is left to do.
        Refused(error);
    }
}

void SqliteNotifications::RollbackChanges() {
    _inGroup = false;
    // After a refused group no transaction is open, and the database then has none to undo.
    _database->Rollback();
}

void SqliteNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Change runs the lambda before it returns, which is why capturing the channel by reference
    // holds.
    Change([this, &channel] {
        const ResetOnExit reset(_registerChannel);
        _registerChannel.BindText(1, channel.id);
        _registerChannel.BindText(2, channel.name);
        _registerChannel.BindText(3, channel.description);
        _registerChannel.BindInt(4, static_cast<std::int64_t>(channel.importance));
        _registerChannel.BindInt(5, static_cast<std::int64_t>(channel.lockScreenVisibility));
        _registerChannel.BindInt(6, channel.canBypassDnd ? 1 : 0);
        _registerChannel.BindInt(7, channel.canShowBadge ? 1 : 0);
        _registerChannel.BindInt(8, channel.enableLights ? 1 : 0);
        _registerChannel.BindInt(9, channel.enableVibration ? 1 : 0);
        _registerChannel.BindText(10, PatternToText(channel.vibrationPattern));
        _registerChannel.Step();
    });
}

// Returns the new row's id, or 0 when the change is skipped or refused before an id is read.
// Stored ids start at 1, so 0 names no notification.
int SqliteNotifications::Send(const std::string& title, const std::string& text, const LocalDateTime fireTime,
                              const std::string& channelId) {
    int id = 0;
    Change([&] {
        const ResetOnExit reset(_send);
        _send.BindText(1, title);
        _send.BindText(2, text);
        _send.BindText(3, FormatLocalDateTime(fireTime));
        _send.BindText(4, channelId);
        // RETURNING makes the insert yield a row, so the first step must deliver one with the id.
        if (!_send.Step()) {
            throw std::runtime_error("notifications: the new notification got no id");
        }
        id = static_cast<int>(_send.ColumnInt(0));
        // Run the insert to its end, so that it is committed.
        while (_send.Step()) {
        }
    });
    return id;
}

void SqliteNotifications::CancelAll() {
    Change([this] {
        // Clearing the rows and restarting the ids must succeed or fail together. Outside a
        // transaction this opens its own; inside one it joins it and leaves commit and rollback to
        // the owner.
        const bool group = !_database->InTransaction();
        if (group) {
            _database->Begin();
        }
        try {
            {
                // The inner scope resets both statements before the commit, and before the
                // rollback when one of them throws.
                const ResetOnExit cancel(_cancelAll);
                _cancelAll.Step();
                // With a highest id of 1073741823 the count stays and the next id is 1073741824;
                // from then on a cancel removes the counter and the next id is 1.
                const ResetOnExit restart(_restartIds);
                _restartIds.Step();
            }
            if (group) {
                _database->Commit();
            }
        } catch (...) {
            if (group) {
                _database->Rollback();
            }
            // Passed on so that Change can log a refusal and, in a group, drop the rest.
            throw;
        }
    });
}

// Sorting by the fire_time text gives order in time because its fields run from year to second at
// fixed width; equal times fall back to the order of sending.
std::vector<ScheduledNotification> SqliteNotifications::Scheduled() const {
    const ResetOnExit reset(_listScheduled);
    std::vector<ScheduledNotification> scheduled;
    while (_listScheduled.Step()) {
        ScheduledNotification notification;
        notification.id = static_cast<int>(_listScheduled.ColumnInt(0));
        notification.title = _listScheduled.ColumnText(1);
        notification.text = _listScheduled.ColumnText(2);
        const std::string fireTime = _listScheduled.ColumnText(3);
        const std::optional<LocalDateTime> parsed = ParseLocalDateTime(fireTime);
        // Unlike a bad channel, a bad row here ends the whole read; the guard still resets the
        // query as the exception leaves.
        if (!parsed) {
            throw std::runtime_error("notifications: scheduled notification " + std::to_string(notification.id) +
                                     " has a bad fire_time: " + fireTime);
        }
        notification.fireTime = *parsed;
        notification.channelId = _listScheduled.ColumnText(4);
        scheduled.push_back(std::move(notification));
    }
    return scheduled;
}

}  // namespace hl
