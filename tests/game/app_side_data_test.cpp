/*
 * Runs the real game binary on a data folder that one clean run has created and one case has then
 * spoiled. Each table row pairs a change to the save or to the analytics path with the text
 * expected on stderr. The test body runs every row through the same sequence: clean run, spoil,
 * two autoplay starts on the same folder, then a listing of the notification channels. Sharing the
 * folder lets the second start show whether the first one repaired the damage or merely worked
 * around it.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>

#include "app_run.h"

namespace {

namespace fs = std::filesystem;

// Runs SQL on the save behind the game's back.
void ExecOnSave(const fs::path& data, const std::string& sql) {
    // The update needs a save that already has its tables, so a game run must come first.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open((data / "save.db").c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// Broken data beside the save that must not stop the game: it starts, plays,
// and says once what it does instead.
struct BadSideData {
    const char* name;
    std::function<void(const fs::path& data)> spoil;
    const char* said;  // a part of the one line on stderr
};

// GoogleTest builds test names from this, so row names must be unique and hold only letters,
// digits and underscores.
std::string Name(const testing::TestParamInfo<BadSideData>& info) { return info.param.name; }
// GoogleTest finds this overload by argument type and prints the row name instead of raw bytes.
void PrintTo(const BadSideData& data, std::ostream* out) { *out << data.name; }

const BadSideData kBadSideData[] = {
    {"channel_pattern_not_json",
     [](const fs::path& data) { ExecOnSave(data, "UPDATE notification_channels SET vibration_pattern = 'buzz'"); },
     "has a bad vibration pattern"},
    {"analytics_is_a_folder",
     [](const fs::path& data) {
         fs::remove(data / "analytics.jsonl");
         fs::create_directory(data / "analytics.jsonl");
     },
     "without analytics"},
    {"analytics_is_a_fifo",
     [](const fs::path& data) {
         // mkfifo fails on an existing path, so the file left by the clean run has to go first.
         fs::remove(data / "analytics.jsonl");
         ASSERT_EQ(::mkfifo((data / "analytics.jsonl").c_str(), 0600), 0);
     },
     "without analytics"},
    {"analytics_is_a_link_to_a_file",
     [](const fs::path& data) {
         fs::remove(data / "analytics.jsonl");
         WriteFile(data / "notes.txt", "someone else's file\n");
         fs::create_symlink(data / "notes.txt", data / "analytics.jsonl");
     },
     "without analytics"},
    {"analytics_is_a_dangling_link",
     [](const fs::path& data) {
         // The link's parent folder does not exist either, so opening through the link cannot
         // create the target.
         fs::remove(data / "analytics.jsonl");
         fs::create_symlink(data / "no-such-folder" / "file", data / "analytics.jsonl");
     },
     "without analytics"},
};

class BadSideDataTest : public testing::TestWithParam<BadSideData> {};

TEST_P(BadSideDataTest, StartsAndSaysSoOnce) {
    const TempFolder data;
    const RunResult first = RunHuelink({"--headless", "--data-dir", data.Path().string()});
    ASSERT_EQ(first.status, 0) << first.err;
    GetParam().spoil(data.Path());

    for (int start = 0; start < 2; ++start) {
        RunOptions options;
        options.timeoutSeconds = 60;  // a game that waits on its files is stopped
        const RunResult run =
            RunHuelink({"--headless", "--autoplay", "1", "--seed", "1", "--data-dir", data.Path().string()}, options);
        // Exit status 0 means the bot's level was played despite the spoiled data.
        ASSERT_EQ(run.status, 0) << run.out << run.err;
        // The analytics path stays spoiled, so both starts must report it; the channel row is
        // reported on start 0 only.
        if (start == 0 || std::string(GetParam().name).rfind("analytics", 0) == 0) {
            // Counting newlines over all of stderr means an unrelated extra message fails the case
            // too.
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            EXPECT_NE(run.err.find(GetParam().said), std::string::npos) << run.err;
        } else {
            EXPECT_EQ(run.err, "") << "the channel was registered again on the first start";
        }
    }
    // Only the case that links to a file creates notes.txt; the text must match what that case
    // wrote.
    if (fs::exists(data.Path() / "notes.txt")) {
        EXPECT_EQ(ReadFile(data.Path() / "notes.txt"), "someone else's file\n") << "written through the link";
    }
    const RunResult channels = RunHuelink({"--print-notifications", "--data-dir", data.Path().string()});
    EXPECT_EQ(channels.status, 0) << channels.err;
    EXPECT_NE(channels.out.find("channel\t"), std::string::npos) << channels.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSideDataTest, testing::ValuesIn(kBadSideData), Name);

}  // namespace
