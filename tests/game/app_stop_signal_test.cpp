#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "app_run.h"

namespace {

// The stored level, or 0 while there is none.
int StoredLevel(const std::filesystem::path& data) {
    const RunResult store = RunHuelink({"--print-store", "--data-dir", data.string()});
    const std::size_t at = store.out.find("CurrentLevelKey\tint\t");
    return at == std::string::npos ? 0 : std::stoi(store.out.substr(at + 20));
}

// A headless autoplay that gets `signal` once it has reported its first win:
// it stops at the next frame, with the shell's status for the signal, and
// the save holds every level it reported.
class StopSignalTest : public testing::TestWithParam<int> {};

TEST_P(StopSignalTest, HeadlessAutoplayStopsWithTheSaveIntact) {
    const TempFolder data;
    int channel[2];
    ASSERT_EQ(::pipe(channel), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::dup2(channel[1], STDOUT_FILENO);
        ::close(channel[0]);
        const std::string folder = data.Path().string();
        ::execl(HUELINK_BINARY, HUELINK_BINARY, "--headless", "--autoplay", "50", "--seed", "3", "--data-dir",
                folder.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::close(channel[1]);
    // The first win is reported after it is stored; the save is not read
    // while the game may still be opening it.
    FILE* out = ::fdopen(channel[0], "r");
    std::string printed;
    char line[512];
    while (printed.find(" won in ") == std::string::npos && std::fgets(line, sizeof line, out) != nullptr) {
        printed += line;
    }
    ::kill(child, GetParam());
    while (std::fgets(line, sizeof line, out) != nullptr) {
        printed += line;
    }
    std::fclose(out);
    int status = 0;
    ::waitpid(child, &status, 0);

    ASSERT_TRUE(WIFEXITED(status)) << "ended by the signal itself instead of stopping\n" << printed;
    EXPECT_EQ(WEXITSTATUS(status), 128 + GetParam()) << printed;
    const std::vector<std::string> lines = Lines(printed);
    EXPECT_LT(lines.size(), 50u) << "ran on to the end:\n" << printed;
    int won = 0;
    for (const std::string& text : lines) {
        won += text.find(" won in ") != std::string::npos ? 1 : 0;
    }

    const RunResult store = RunHuelink({"--print-store", "--data-dir", data.Path().string()});
    ASSERT_EQ(store.status, 0) << store.err;
    EXPECT_EQ(store.err, "") << "the save must open as it was left";
    const int level = StoredLevel(data.Path());
    // The level in play when the signal came may have been won and stored
    // before the bot could report it.
    EXPECT_GE(level, 1 + won) << printed << store.out;
    EXPECT_LE(level, 2 + won) << printed << store.out;
}

// SIGHUP comes when the terminal that started the game closes.
INSTANTIATE_TEST_SUITE_P(Signals, StopSignalTest, testing::Values(SIGTERM, SIGINT, SIGHUP),
                         [](const testing::TestParamInfo<int>& param) {
                             return std::string("SIG") + sigabbrev_np(param.param);
                         });

}  // namespace
