/*
 * Stores notification channels and scheduled notifications in two SQLite tables, on a connection
 * that the caller passes in. The constructor creates the tables, and the methods then run one SQL
 * statement each through Statement, which ties the life of a prepared statement to a scope.
 * Vibration patterns are kept as JSON text and fire times as fixed-width text, and both are parsed
 * again on reading. SQLite errors and unreadable stored values surface as std::runtime_error.
 */
#include "engine/platform/NotificationsSqlite.h"

#include <sqlite3.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hl {

namespace {

// The position column records the order of registration, and the UNIQUE id is what the upsert in
// RegisterChannel() needs for its conflict clause. IF NOT EXISTS leaves a table from an earlier
// run untouched, so editing this text does not change existing databases.
const char* const kCreateChannels = R"(
CREATE TABLE IF NOT EXISTS notification_channels (
    position INTEGER PRIMARY KEY AUTOINCREMENT,
    id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    importance INTEGER NOT NULL,
    lock_screen_visibility INTEGER NOT NULL,
    can_bypass_dnd INTEGER NOT NULL,
    can_show_badge INTEGER NOT NULL,
    enable_lights INTEGER NOT NULL,
    enable_vibration INTEGER NOT NULL,
    vibration_pattern TEXT NOT NULL
)
)";

// AUTOINCREMENT keeps SQLite from reusing the ids of deleted rows: after 1 to 3 are cancelled, the
// next notification gets 4.
const char* const kCreateScheduled = R"(
CREATE TABLE IF NOT EXISTS scheduled_notifications (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    title TEXT NOT NULL,
    text TEXT NOT NULL,
    fire_time TEXT NOT NULL,
    channel_id TEXT NOT NULL
)
)";

// sqlite3_errmsg() describes the latest call on the connection, so this must run before another
// SQLite call is made there.
[[noreturn]] void Fail(sqlite3* database, const std::string& what) {
    throw std::runtime_error("notifications: " + what + ": " + sqlite3_errmsg(database));
}

// A prepared statement with bound parameters, finalised on scope exit.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        // On failure SQLite leaves the statement pointer null, so throwing from the constructor,
        // which skips the destructor, leaks nothing.
        if (sqlite3_prepare_v2(database, sql, -1, &_statement, nullptr) != SQLITE_OK) {
            Fail(database, "cannot prepare statement");
        }
    }

    ~Statement() { sqlite3_finalize(_statement); }

    // A copy would hold the same pointer and finalise it a second time.
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Parameter numbers start at 1, while the column numbers of Int() and Text() start at 0.
    // Binding has to come before the first Step().
    void Bind(const int index, const std::int64_t value) { Check(sqlite3_bind_int64(_statement, index, value)); }

    void Bind(const int index, const std::string& value) {
        // SQLITE_TRANSIENT makes SQLite copy the text at once, which lets callers pass temporaries
        // such as the result of FormatLocalDateTime(). The explicit size keeps any zero bytes
        // inside the text.
        Check(sqlite3_bind_text(_statement, index, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT));
    }

    // True while a row is ready.
    bool Step() {
        // Preparing and binding run nothing; an insert or delete takes effect here and returns
        // false, having no rows to give.
        const int result = sqlite3_step(_statement);
        if (result == SQLITE_ROW) {
            return true;
        }
        if (result != SQLITE_DONE) {
            Fail(_database, "statement failed");
        }
        return false;
    }

    std::int64_t Int(const int column) const { return sqlite3_column_int64(_statement, column); }

    std::string Text(const int column) const {
        const unsigned char* const text = sqlite3_column_text(_statement, column);
        // Asked for after the text, because sqlite3_column_text() may convert the value and so
        // change its length.
        const int size = sqlite3_column_bytes(_statement, column);
        // Copies the bytes, since SQLite's pointer lasts only until the next step or finalise. An
        // SQL NULL gives an empty string.
        return text != nullptr ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size))
                               : std::string();
    }

private:
    void Check(const int result) const {
        if (result != SQLITE_OK) {
            Fail(_database, "cannot bind parameter");
        }
    }

    sqlite3* _database;
    sqlite3_stmt* _statement = nullptr;
};

// Writes a JSON array: {0, 200, 100} becomes "[0,200,100]" and an empty pattern "[]".
std::string PatternToText(const std::vector<std::int64_t>& pattern) { return nlohmann::json(pattern).dump(); }

std::vector<std::int64_t> PatternFromText(const std::string& text, const std::string& channelId) {
    try {
        // Both malformed JSON and JSON of the wrong shape, such as an object, throw a type derived
        // from nlohmann::json::exception, so the one handler covers them.
        return nlohmann::json::parse(text).get<std::vector<std::int64_t>>();
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("notifications: channel '" + channelId + "' has a bad vibration pattern: " + text);
    }
}

}  // namespace

SqliteNotifications::SqliteNotifications(sqlite3* const database) : _database(database) {
    // Checked before the first statement, so a null connection is reported as a bad argument
    // rather than passed to SQLite.
    if (database == nullptr) {
        throw std::invalid_argument("notifications: no database");
    }
    // The temporary statement is finalised at the end of this line, before the next one is
    // prepared.
    Statement(database, kCreateChannels).Step();
    Statement(database, kCreateScheduled).Step();
}

std::vector<NotificationChannel> SqliteNotifications::Channels() const {
    Statement select(_database,
                     "SELECT id, name, description, importance, lock_screen_visibility, can_bypass_dnd, "
                     "can_show_badge, enable_lights, enable_vibration, vibration_pattern "
                     "FROM notification_channels ORDER BY position");
    std::vector<NotificationChannel> channels;
    // The column numbers below follow the order of the SELECT list, so a change to one needs the
    // same change to the other.
    while (select.Step()) {
        NotificationChannel channel;
        channel.id = select.Text(0);
        channel.name = select.Text(1);
        channel.description = select.Text(2);
        channel.importance = static_cast<NotificationImportance>(select.Int(3));
        channel.lockScreenVisibility = static_cast<LockScreenVisibility>(select.Int(4));
        channel.canBypassDnd = select.Int(5) != 0;
        channel.canShowBadge = select.Int(6) != 0;
        channel.enableLights = select.Int(7) != 0;
        channel.enableVibration = select.Int(8) != 0;
        // Uses the id read above to name the channel in the error. One bad pattern makes the whole
        // call throw instead of returning a shorter list.
        channel.vibrationPattern = PatternFromText(select.Text(9), channel.id);
        channels.push_back(std::move(channel));
    }
    return channels;
}

void SqliteNotifications::RegisterChannel(const NotificationChannel& channel) {
    // An upsert keeps the row, and so the channel's place in the list.
    Statement upsert(_database,
                     "INSERT INTO notification_channels (id, name, description, importance, lock_screen_visibility, "
                     "can_bypass_dnd, can_show_badge, enable_lights, enable_vibration, vibration_pattern) "
                     "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10) "
                     "ON CONFLICT(id) DO UPDATE SET name = excluded.name, description = excluded.description, "
                     "importance = excluded.importance, lock_screen_visibility = excluded.lock_screen_visibility, "
                     "can_bypass_dnd = excluded.can_bypass_dnd, can_show_badge = excluded.can_show_badge, "
                     "enable_lights = excluded.enable_lights, enable_vibration = excluded.enable_vibration, "
                     "vibration_pattern = excluded.vibration_pattern");
    upsert.Bind(1, channel.id);
    upsert.Bind(2, channel.name);
    upsert.Bind(3, channel.description);
    // Enums are stored by number, so LockScreenVisibility::Secret is kept as -1; renumbering them
    // would change the meaning of stored rows.
    upsert.Bind(4, static_cast<std::int64_t>(channel.importance));
    upsert.Bind(5, static_cast<std::int64_t>(channel.lockScreenVisibility));
    upsert.Bind(6, std::int64_t{channel.canBypassDnd});
    upsert.Bind(7, std::int64_t{channel.canShowBadge});
    upsert.Bind(8, std::int64_t{channel.enableLights});
    upsert.Bind(9, std::int64_t{channel.enableVibration});
    upsert.Bind(10, PatternToText(channel.vibrationPattern));
    upsert.Step();
}

int SqliteNotifications::Send(const std::string& title, const std::string& text, const LocalDateTime fireTime,
                              const std::string& channelId) {
    Statement insert(_database,
                     "INSERT INTO scheduled_notifications (title, text, fire_time, channel_id) "
                     "VALUES (?1, ?2, ?3, ?4)");
    insert.Bind(1, title);
    insert.Bind(2, text);
    // Year, month, day and time stand in falling order at fixed width, so for four-digit years the
    // text sorts as the times do, and Scheduled() can order by it in SQL.
    insert.Bind(3, FormatLocalDateTime(fireTime));
    insert.Bind(4, channelId);
    insert.Step();
    // The id column is the table's rowid, so this is the new notification's id. It has to be read
    // before another insert on the same connection.
    return static_cast<int>(sqlite3_last_insert_rowid(_database));
}

void SqliteNotifications::CancelAll() {
    // Removes the rows but keeps the table and SQLite's id counter.
    Statement remove(_database, "DELETE FROM scheduled_notifications");
    remove.Step();
}

std::vector<ScheduledNotification> SqliteNotifications::Scheduled() const {
    Statement select(_database,
                     "SELECT id, title, text, fire_time, channel_id FROM scheduled_notifications "
                     "ORDER BY fire_time, id");
    std::vector<ScheduledNotification> scheduled;
    while (select.Step()) {
        ScheduledNotification notification;
        notification.id = static_cast<int>(select.Int(0));
        notification.title = select.Text(1);
        notification.text = select.Text(2);
        const std::string fireTime = select.Text(3);
        const std::optional<LocalDateTime> parsed = ParseLocalDateTime(fireTime);
        // The stored text must match FormatLocalDateTime() exactly; "2024-02-30T10:00:00" stops
        // the read with an error that names the id.
        if (!parsed) {
            throw std::runtime_error("notifications: scheduled notification " + std::to_string(notification.id) +
                                     " has a bad fire_time: " + fireTime);
        }
        notification.fireTime = *parsed;
        notification.channelId = select.Text(4);
        scheduled.push_back(std::move(notification));
    }
    return scheduled;
}

}  // namespace hl
