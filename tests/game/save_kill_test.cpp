#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>

#include "app_run.h"
#include "bot/Autoplay.h"
#include "engine/backend/platform/NotificationsSqlite.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/content/Resources.h"
#include "engine/platform/AnalyticsRecording.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/RetryingKeyValueStore.h"
#include "game_fresh.h"
#include "save_killing_vfs.h"

using namespace huelink;

namespace {

namespace fs = std::filesystem;

// A seed whose level 2 pays ten coins or so before its reward.
constexpr std::uint32_t kSeed = 1;

// What a save holds of one level's play.
struct SaveState {
    int level = 0;
    int money = 0;
    std::size_t reminders = 0;
    std::string said;  // what opening it said
};

SaveState ReadSave(const fs::path& data) {
    SaveState state;
    std::ostringstream log;
    const auto database = hl::OpenSaveDatabase(data, log);
    const hl::SqliteKeyValueStore store(database);
    state.level = store.GetInt("CurrentLevelKey", 1);
    state.money = store.GetInt("MoneyAmountKey", 0);
    state.reminders = hl::SqliteNotifications(database, log).Scheduled().size();
    state.said = log.str();
    return state;
}

// One level played in a child process on the save in `data`, as the game
// plays it: the retrying store and the reminders in the save, the bot on
// the fixed frame step. Every write to the save's files is counted; the
// child is killed at write `killAt` (0: never) and otherwise sends the
// count through `report`.
[[noreturn]] void PlayOneLevel(const fs::path& data, const long killAt, const int report) {
    killing_vfs::Install(killAt);
    hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
    std::ostringstream log;
    const auto database = hl::OpenSaveDatabase(data, log);
    database->SetLockWait(std::chrono::milliseconds(5));
    auto store = std::make_unique<hl::RetryingKeyValueStore>(std::make_unique<hl::SqliteKeyValueStore>(database), log);
    hl::RetryingKeyValueStore& kept = *store;
    hl::SetStore(std::move(store));
    hl::SetNotifications(std::make_unique<hl::SqliteNotifications>(database, log));
    hl::SetAnalytics(std::make_unique<hl::RecordingAnalytics>());
    std::ostringstream out;
    const int status = Autoplay(1, kSeed, out);
    const bool flushed = kept.Flush();
    const long writes = killing_vfs::Writes();
    if (::write(report, &writes, sizeof writes) != sizeof writes || status != 0 || !flushed ||
        out.str().find(" won in ") == std::string::npos || !log.str().empty()) {
        ::_exit(1);
    }
    ::_exit(0);
}

// Plays the level in a child; the count of its writes when it was not
// killed, else -1.
long PlayInChild(const fs::path& data, const long killAt) {
    int channel[2];
    EXPECT_EQ(::pipe(channel), 0);
    std::cout.flush();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        PlayOneLevel(data, killAt, channel[1]);
    }
    ::close(channel[1]);
    long writes = -1;
    if (::read(channel[0], &writes, sizeof writes) != sizeof writes) {
        writes = -1;
    }
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (killAt > 0) {
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "not killed at write " << killAt;
        return -1;
    }
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the level was not won cleanly";
    return writes;
}

void CopyFolder(const fs::path& from, const fs::path& to) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        fs::copy_file(entry.path(), to / entry.path().filename());
    }
}

using SaveKill = FreshGame;

// The process killed at every write to the save's files while it plays a
// level to its win: after each kill the save opens as it is, the level is
// the one played or the next, the raised level never comes without its
// reward, the coins never go back from one kill to a later one (nothing
// committed is lost), and the five reminders are always there, whole.
TEST_F(SaveKill, AKillAtEveryWriteOfALevelLosesNothingCommitted) {
    const TempFolder work;
    const fs::path base = work.Path() / "base";
    const RunResult made = RunHuelink({"--headless", "--autoplay", "1", "--seed", "2", "--data-dir", base.string()});
    ASSERT_EQ(made.status, 0) << made.err;
    const SaveState start = ReadSave(base);
    ASSERT_EQ(start.reminders, 5u);

    CopyFolder(base, work.Path() / "whole");
    const long writes = PlayInChild(work.Path() / "whole", 0);
    const SaveState end = ReadSave(work.Path() / "whole");
    ASSERT_GT(writes, 0);
    ASSERT_EQ(end.level, start.level + 1);
    ASSERT_GE(end.money, start.money + 15);

    SaveState last = start;
    int raised = 0;
    for (long killAt = 1; killAt <= writes; ++killAt) {
        SCOPED_TRACE("killed at write " + std::to_string(killAt) + " of " + std::to_string(writes));
        const fs::path data = work.Path() / ("kill" + std::to_string(killAt));
        CopyFolder(base, data);
        PlayInChild(data, killAt);
        const SaveState state = ReadSave(data);
        EXPECT_EQ(state.said, "");
        EXPECT_EQ(state.reminders, 5u);
        ASSERT_TRUE(state.level == start.level || state.level == start.level + 1) << state.level;
        if (state.level == start.level + 1) {
            ++raised;
            EXPECT_GE(state.money, start.money + 15) << "the level was raised without its reward";
        } else {
            EXPECT_LE(state.money, end.money - 15) << "a reward without its level";
        }
        EXPECT_GE(state.level, last.level) << "the level went back";
        EXPECT_GE(state.money, last.money) << "coins committed before were lost";
        EXPECT_LE(state.money, end.money);
        last = state;
        fs::remove_all(data);
    }
    EXPECT_GT(raised, 0) << "no kill came after the win";
}

}  // namespace
