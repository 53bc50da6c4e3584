#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "RunHuelink.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// A fresh data folder: the bot plays the first three levels and wins them;
// the wins are stored.
TEST(Autoplay, WinsTheFirstThreeLevelsFromAFreshSave) {
    const TempFolder data;
    const RunResult run = RunHuelink({"--headless", "--autoplay", "3", "--seed", "5", "--data-dir", data.Path().string()});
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
