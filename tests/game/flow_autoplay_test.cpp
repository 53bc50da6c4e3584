#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "app_run.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"

namespace {

// A fresh data folder: the bot plays the first three levels and wins them;
// the wins are stored.
TEST(Autoplay, WinsTheFirstThreeLevelsFromAFreshSave) {
    const TempFolder data;
    const RunResult run =
        RunHuelink({"--headless", "--autoplay", "3", "--seed", "5", "--data-dir", data.Path().string()});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    for (int i = 0; i < 3; ++i) {
        int number = 0;
        int moves = 0;
        int coins = 0;
        float seconds = 0.0f;
        char tail = 0;
        ASSERT_EQ(std::sscanf(lines[i].c_str(), "level %d won in %f s game time, moves %d, coins +%d%c", &number,
                              &seconds, &moves, &coins, &tail),
                  4)
            << lines[i];
        EXPECT_EQ(number, i + 1);
        EXPECT_GT(moves, 0);
        EXPECT_GE(coins, 15);  // the reward at least
    }
    EXPECT_EQ(lines[3].rfind("autoplay: 3 levels, 3 won, 0 lost, ", 0), 0u) << lines[3];
    const RunResult store = RunHuelink({"--print-store", "--data-dir", data.Path().string()});
    EXPECT_NE(store.out.find("CurrentLevelKey\tint\t4\n"), std::string::npos) << store.out;
}

// The first line the bot prints for one level played from a stored level, with a seed.
std::string PlayStoredLevel(const int level, const int seed) {
    const TempFolder data;
    {
        std::ostringstream log;
        hl::SqliteKeyValueStore store(hl::OpenSaveDatabase(data.Path(), log));
        store.SetInt("CurrentLevelKey", level);
    }
    const RunResult run = RunHuelink(
        {"--headless", "--autoplay", "1", "--seed", std::to_string(seed), "--data-dir", data.Path().string()});
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    return lines.empty() ? std::string() : lines[0];
}

bool IsWin(const std::string& line, const int level) {
    return line.rfind("level " + std::to_string(level) + " won in ", 0) == 0;
}

// Level 22 (the second pass of level 7) keeps link groups hidden until others
// unlock them, and has tile groups of one and two tiles, which a group of
// three blocks fills with its other blocks over empty cells. The bot plays
// its three steps through with every seed tried.
TEST(Autoplay, WinsLevelTwentyTwoThroughItsHiddenGroupsAndShortTileGroups) {
    for (const int seed : {1, 2, 7}) {
        const std::string line = PlayStoredLevel(22, seed);
        int moves = 0;
        ASSERT_EQ(std::sscanf(line.c_str(), "level 22 won in %*f s game time, moves %d", &moves), 1)
            << "seed " << seed << ": " << line;
        // Every tile group of the three steps takes one block group.
        EXPECT_EQ(moves, 30) << "seed " << seed;
    }
}

// The bot plays as a careful player (it never sees the groups still in the
// box) and wins the first-pass levels 1 to 9 nearly always: two of three
// seeds at least on each.
TEST(Autoplay, WinsTheFirstNineLevelsOnMostSeeds) {
    for (int level = 1; level <= 9; ++level) {
        int won = 0;
        std::string lost;
        for (const int seed : {1, 2, 3}) {
            const std::string line = PlayStoredLevel(level, seed);
            won += IsWin(line, level) ? 1 : 0;
            lost += IsWin(line, level) ? "" : line + "\n";
        }
        EXPECT_GE(won, 2) << "level " << level << ":\n" << lost;
    }
}

// The full figure: 20 seeds a level, at least 16 won on each of levels 1 to 9.
// Run it with --gtest_also_run_disabled_tests (see the README).
TEST(Autoplay, DISABLED_WinRateOfTheFirstNineLevels) {
    for (int level = 1; level <= 9; ++level) {
        int won = 0;
        for (int seed = 1; seed <= 20; ++seed) {
            won += IsWin(PlayStoredLevel(level, seed), level) ? 1 : 0;
        }
        std::printf("level %d: %d of 20 seeds won\n", level, won);
        EXPECT_GE(won, 16) << "level " << level;
    }
}

// From a fresh save the tutorial of levels 1 and 2 never locks play, however
// early the bot moves: every seed plays three levels to their end, won or
// lost, and none is stuck.
TEST(Autoplay, NoSeedGetsStuckInTheFirstThreeLevels) {
    for (int seed = 1; seed <= 50; ++seed) {
        const TempFolder data;
        const RunResult run = RunHuelink(
            {"--headless", "--autoplay", "3", "--seed", std::to_string(seed), "--data-dir", data.Path().string()});
        EXPECT_EQ(run.status, 0) << "seed " << seed << "\n" << run.out << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 4u) << "seed " << seed << "\n" << run.out;
        for (int i = 0; i < 3; ++i) {
            int level = 0;
            char outcome[8] = {};
            EXPECT_EQ(std::sscanf(lines[i].c_str(), "level %d %7s in", &level, outcome), 2)
                << "seed " << seed << ": " << lines[i];
            EXPECT_TRUE(level >= 1 && level <= 3) << "seed " << seed << ": " << lines[i];
        }
        EXPECT_EQ(lines[3].rfind("autoplay: 3 levels, ", 0), 0u) << "seed " << seed << ": " << lines[3];
    }
}

// Whatever another writer left under CurrentLevelKey, the game plays: a
// value past 32 bits stops at the top of the range, a text in the integer
// entry reads as 0 (design 15), and a level without a design starts the
// player at level 1, said once.
TEST(Autoplay, PlaysFromAnyStoredLevel) {
    struct Case {
        const char* label;
        std::function<void(hl::SqliteStatement&)> bind;
        int firstLevel;
        bool said;
    };
    const std::vector<Case> cases = {
        {"-1", [](hl::SqliteStatement& s) { s.BindInt(1, -1); }, 1, true},
        {"0", [](hl::SqliteStatement& s) { s.BindInt(1, 0); }, 0, false},
        {"2147483647", [](hl::SqliteStatement& s) { s.BindInt(1, 2147483647); }, 2147483647, false},
        {"-2147483648", [](hl::SqliteStatement& s) { s.BindInt(1, -2147483648LL); }, 1, true},
        {"4294967301", [](hl::SqliteStatement& s) { s.BindInt(1, 4294967301LL); }, 2147483647, false},
        {"'abc'", [](hl::SqliteStatement& s) { s.BindText(1, "abc"); }, 0, false},
    };
    for (const Case& c : cases) {
        const TempFolder data;
        {
            std::ostringstream log;
            const std::shared_ptr<hl::SqliteDatabase> database = hl::OpenSaveDatabase(data.Path(), log);
            hl::SqliteStatement write =
                database->Prepare("INSERT INTO key_values (key, kind, value) VALUES ('CurrentLevelKey', 'int', ?)");
            c.bind(write);
            write.Step();
        }
        const RunResult run = RunHuelink({"--headless", "--autoplay", "3", "--data-dir", data.Path().string()});
        ASSERT_EQ(run.status, 0) << c.label << "\n" << run.out << run.err;
        const std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 4u) << c.label << "\n" << run.out;
        EXPECT_EQ(lines[0].rfind("level " + std::to_string(c.firstLevel) + " ", 0), 0u) << c.label << ": " << lines[0];
        EXPECT_EQ(lines[3].rfind("autoplay: 3 levels, ", 0), 0u) << c.label << ": " << lines[3];
        const std::string said =
            "huelink: the stored level " + std::string(c.label) + " has no level design; starting at level 1\n";
        EXPECT_EQ(run.err, c.said ? said : "") << c.label;
    }
}

TEST(Autoplay, BadFlagsAreRefused) {
    const std::vector<std::vector<std::string>> cases = {
        {"--headless", "--autoplay", "0"},
        {"--headless", "--autoplay", "x"},
        {"--autoplay", "2"},
        {"--headless", "--seed", "3"},
        {"--headless", "--autoplay", "2", "--seed", "-1"},
    };
    for (const std::vector<std::string>& args : cases) {
        const RunResult run = RunHuelink(args);
        EXPECT_EQ(run.status, 2) << args[1];
        EXPECT_FALSE(run.err.empty());
    }
}

}  // namespace
