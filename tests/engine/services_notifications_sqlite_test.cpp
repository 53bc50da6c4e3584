/*
 * Tests the notification service that keeps channels and scheduled reminders in a SQLite file. The
 * fixture opens a fresh file for each test, and Reopen closes and opens it again, so what is read
 * afterwards must have come from disk. Damage and direct SQL produce contents the service would
 * not write itself. Database and service report to one log stream, which lasts across reopens, so
 * counts of log lines cover the whole test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/backend/platform/NotificationsSqlite.h"

using namespace std::chrono_literals;

namespace {

// A save database file that is opened and closed like the game's.
class ServicesNotificationsSqlite : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* const info = ::testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::temp_directory_path() /
                (std::string("huelink_notifications_") + info->name() + "_" + std::to_string(::getpid()) + ".db");
        std::filesystem::remove(_path);
        Open();
    }

    void TearDown() override {
        // The file is deleted only after both objects that use it are gone.
        Close();
        std::filesystem::remove(_path);
    }

    void Open() {
        _database = hl::SqliteDatabase::Open(_path, kApplicationId, hl::SqliteNotifications::Tables(), _log);
        _center = std::make_unique<hl::SqliteNotifications>(_database, _log);
    }

    void Close() {
        // The service was built on the database, so it goes first; the shared pointer closes the
        // file only when its last owner lets go.
        _center.reset();
        _database.reset();
    }

    void Reopen() {
        Close();
        Open();
    }

    // Writes one column of every row behind the service's back.
    void Damage(const std::string& table, const std::string& column, const std::string& value) {
        // Table and column names cannot be bound as SQL parameters, so they are joined into the
        // text; only the value is bound.
        hl::SqliteStatement update = _database->Prepare("UPDATE " + table + " SET " + column + " = ?");
        update.BindText(1, value);
        update.Step();
    }

    static constexpr std::uint32_t kApplicationId = 0x54455354;
    std::filesystem::path _path;
    std::ostringstream _log;
    std::shared_ptr<hl::SqliteDatabase> _database;
    std::unique_ptr<hl::SqliteNotifications> _center;
};

const hl::LocalDateTime kNoon = hl::MakeLocalDateTime(2025, 5, 10, 12, 0, 0);

// Fills in quotes, a tab and a vibration pattern, so a mistake in quoting or in a column shows
// when the channel is compared after reopening.
hl::NotificationChannel LoudChannel() {
    hl::NotificationChannel channel;
    channel.id = "loud";
    channel.name = "Loud \"one\"";
    channel.description = "with\ttabs and 'quotes'";
    channel.importance = hl::NotificationImportance::High;
    channel.lockScreenVisibility = hl::LockScreenVisibility::Secret;
    channel.canBypassDnd = true;
    channel.canShowBadge = true;
    channel.enableLights = false;
    channel.enableVibration = true;
    channel.vibrationPattern = {0, 250, 100, 250};
    return channel;
}

hl::NotificationChannel QuietChannel() {
    hl::NotificationChannel channel;
    channel.id = "quiet";
    channel.name = "Quiet";
    channel.description = "Quiet notifications";
    return channel;
}

TEST_F(ServicesNotificationsSqlite, ChannelsAndScheduleSurviveReopen) {
    _center->RegisterChannel(QuietChannel());
    _center->RegisterChannel(LoudChannel());
    // Sent first but due last: the expected list is in order of fire time, not of sending. The SQL
    // in the text must come back as ordinary text.
    const int later = _center->Send("Later", "text; DROP TABLE x", kNoon + 72h, "quiet");
    const int sooner = _center->Send("Sooner", "", kNoon + 24h, "loud");
    const std::vector<hl::ScheduledNotification> expected = {
        {sooner, "Sooner", "", kNoon + 24h, "loud"},
        {later, "Later", "text; DROP TABLE x", kNoon + 72h, "quiet"},
    };

    Reopen();

    EXPECT_EQ(_center->Channels(), (std::vector<hl::NotificationChannel>{QuietChannel(), LoudChannel()}));
    EXPECT_EQ(_center->Scheduled(), expected);
    EXPECT_EQ(_log.str(), "");  // the file was kept, not moved aside
}

TEST_F(ServicesNotificationsSqlite, ReRegisteringKeepsThePlaceAndCancelIsStored) {
    _center->RegisterChannel(QuietChannel());
    _center->RegisterChannel(LoudChannel());
    hl::NotificationChannel renamed = QuietChannel();
    renamed.name = "Renamed";
    // The same id again replaces the name, but the channel stays first in the list.
    _center->RegisterChannel(renamed);
    const int first = _center->Send("A", "a", kNoon, "quiet");
    _center->CancelAll();

    Reopen();

    EXPECT_EQ(_center->Channels(), (std::vector<hl::NotificationChannel>{renamed, LoudChannel()}));
    EXPECT_TRUE(_center->Scheduled().empty());
    // The schedule is empty by now, yet the new id is still higher, so an id is not handed out
    // again right after a cancel and a reopen.
    EXPECT_GT(_center->Send("B", "b", kNoon, "quiet"), first);
}

TEST_F(ServicesNotificationsSqlite, DamagedRowsAreReportedByRow) {
    _center->Send("A", "a", kNoon, "quiet");
    // The text has the right form but names a day that does not exist, so reading must check the
    // calendar too. The error has to quote the value.
    Damage("scheduled_notifications", "fire_time", "2025-02-30T10:00:00");
    try {
        _center->Scheduled();
        FAIL() << "expected an error";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("2025-02-30T10:00:00"), std::string::npos) << error.what();
    }
}

// A channel row that cannot be read is left out, said once, and registering
// the channel again repairs the row in its place.
TEST_F(ServicesNotificationsSqlite, UnreadableChannelIsLeftOutUntilRegisteredAgain) {
    _center->RegisterChannel(QuietChannel());
    Damage("notification_channels", "vibration_pattern", "buzz");
    EXPECT_TRUE(_center->Channels().empty());
    // Read twice on purpose: the second read must leave the channel out again without adding a
    // second message.
    EXPECT_TRUE(_center->Channels().empty());
    const std::string said = _log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("'quiet'"), std::string::npos) << said;

    _center->RegisterChannel(QuietChannel());
    const std::vector<hl::NotificationChannel> channels = _center->Channels();
    ASSERT_EQ(channels.size(), 1u);
    EXPECT_EQ(channels[0].vibrationPattern, QuietChannel().vibrationPattern);
}

std::vector<std::string> Titles(const std::vector<hl::ScheduledNotification>& scheduled) {
    std::vector<std::string> titles;
    titles.reserve(scheduled.size());
    for (const hl::ScheduledNotification& notification : scheduled) {
        titles.push_back(notification.title);
    }
    return titles;
}

// A change that the database refuses (here a full file) is dropped with the
// rest of its group: the schedule stays as it was, nothing throws, and the
// first refusal of a run is said once.
TEST_F(ServicesNotificationsSqlite, ARefusedChangeIsDroppedWithItsGroup) {
    _center->RegisterChannel(QuietChannel());
    _center->Send("A", "a", kNoon, "quiet");
    // Too long for the room left in the pages the file already has, so storing it needs new pages.
    const std::string big(100000, 'x');
    // SQLite does not lower this limit below the current size, so the file simply cannot grow.
    // Small rows may still fit, which is what lets part of a group succeed before C is refused.
    _database->Exec("PRAGMA max_page_count = 1");
    // The second round must be refused in the same way, but without another log line.
    for (int attempt = 0; attempt < 2; ++attempt) {
        _center->ChangeTogether([&] {
            _center->CancelAll();
            _center->Send("B", "b", kNoon, "quiet");
            // A refused send returns 0. A survives only if the CancelAll before it is undone, and
            // D is dropped although it comes after the refusal and is small.
            EXPECT_EQ(_center->Send("C", big, kNoon + 1h, "quiet"), 0);
            _center->Send("D", "d", kNoon + 2h, "quiet");
        });
        EXPECT_EQ(Titles(_center->Scheduled()), (std::vector<std::string>{"A"}));
    }
    // Outside a group a refusal affects just this one send, and A stays.
    EXPECT_EQ(_center->Send("E", big, kNoon, "quiet"), 0);
    EXPECT_EQ(Titles(_center->Scheduled()), (std::vector<std::string>{"A"}));
    std::string said = _log.str();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    EXPECT_NE(said.find("cannot write the reminders"), std::string::npos) << said;

    // The file may grow again, so the same kind of group now goes through as a whole and replaces
    // A.
    _database->Exec("PRAGMA max_page_count = 1073741823");
    _center->ChangeTogether([&] {
        _center->CancelAll();
        _center->Send("F", big, kNoon, "quiet");
    });
    EXPECT_EQ(Titles(_center->Scheduled()), (std::vector<std::string>{"F"}));
    Reopen();
    EXPECT_EQ(Titles(_center->Scheduled()), (std::vector<std::string>{"F"}));
    said = _log.str();
    // Neither the successful write nor the reopening has added a message.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

// Ids that another writer pushed to the top of the range start again once
// everything is cancelled, instead of failing every send after.
TEST_F(ServicesNotificationsSqlite, IdsNeverRunOut) {
    // The largest signed 64-bit and 32-bit values, then 2 to the power of 30, which leaves room
    // above it in an int.
    for (const char* id : {"9223372036854775807", "2147483647", "1073741824"}) {
        SCOPED_TRACE(id);
        // There is no column list, so the values must follow the order of the table's columns.
        // Going past the service allows an id it would not choose itself.
        _database->Exec(std::string("INSERT INTO scheduled_notifications VALUES (") + id +
                        ", 'old', 'x', '2025-05-10T12:00:00', 'quiet')");
        _center->ChangeTogether([&] {
            // Cancels the planted row along with the "new" one from the previous round, all in the
            // same group as the send.
            _center->CancelAll();
            EXPECT_GT(_center->Send("new", "x", kNoon, "quiet"), 0);
        });
        const std::vector<hl::ScheduledNotification> scheduled = _center->Scheduled();
        ASSERT_EQ(Titles(scheduled), (std::vector<std::string>{"new"}));
        EXPECT_GT(scheduled[0].id, 0);
        // Being positive is not enough: counting on from 1073741824 would be positive too. A small
        // id shows that numbering started again.
        EXPECT_LT(scheduled[0].id, 1000);
        EXPECT_EQ(_log.str(), "");
    }
}

}  // namespace
