// Headless speed: the game binary's bot plays `--autoplay 10 --seed 1`
// several times; the figure is game time over wall time (process start to
// exit), against real time (1x). Each run gets a fresh save folder, on a
// memory disk where there is one, so that the disk's sync speed stays out
// of the figure.
//
//   headless_autoplay [--runs N] [--levels N] [--seed S] [--binary FILE] [--save-root DIR]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <unistd.h>

#include "support/Measure.h"

namespace {

struct Run {
    double gameSeconds = 0.0;
    double wallSeconds = 0.0;
};

// The game time of the bot's last line: "autoplay: ..., 241.3 s game time in 0.2 s".
bool ParseGameSeconds(const std::string& output, double& seconds) {
    const std::string marker = " s game time in ";
    const std::size_t at = output.rfind(marker);
    if (at == std::string::npos) {
        return false;
    }
    const std::size_t start = output.find_last_of(" ,", at - 1);
    if (start == std::string::npos) {
        return false;
    }
    seconds = std::strtod(output.c_str() + start + 1, nullptr);
    return seconds > 0.0;
}

// Runs the binary straight, without a shell, its output on a pipe.
bool RunOnce(const std::string& binary, const std::filesystem::path& saveFolder, const int levels, const int seed,
             Run& run, std::string& error) {
    const auto start = bench::Clock::now();
    const bench::ProcessResult result = bench::RunProgram(binary,
                                                          {"--headless", "--autoplay", std::to_string(levels), "--seed",
                                                           std::to_string(seed), "--data-dir", saveFolder.string()},
                                                          true);
    const auto end = bench::Clock::now();
    const std::string& output = result.output;
    if (!result.started) {
        error = result.error;
        return false;
    }
    if (!result.succeeded) {
        error = binary + " failed:\n" + output;
        return false;
    }
    if (!ParseGameSeconds(output, run.gameSeconds)) {
        error = "no game time in the output of " + binary + ":\n" + output;
        return false;
    }
    run.wallSeconds = std::chrono::duration<double>(end - start).count();
    return true;
}

std::filesystem::path DefaultSaveRoot() {
    std::error_code ignored;
    std::filesystem::path memory = "/dev/shm";
    if (std::filesystem::is_directory(memory, ignored)) {
        return memory;
    }
    return std::filesystem::temp_directory_path();
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int levels = 10;
    int seed = 1;
    std::string binary = HUELINK_BINARY;
    std::filesystem::path saveRoot = DefaultSaveRoot();
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (std::strcmp(argv[i], "--runs") == 0 && hasValue) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--levels") == 0 && hasValue) {
            levels = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--seed") == 0 && hasValue) {
            seed = std::atoi(argv[++i]);
        } else if (std::strcmp(argv[i], "--binary") == 0 && hasValue) {
            binary = argv[++i];
        } else if (std::strcmp(argv[i], "--save-root") == 0 && hasValue) {
            saveRoot = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: headless_autoplay [--runs N] [--levels N] [--seed S] [--binary FILE] "
                         "[--save-root DIR]\n");
            return 2;
        }
    }

    std::vector<Run> done;
    for (int i = 0; i < runs; ++i) {
        const std::filesystem::path folder =
            saveRoot / ("headless_autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(i));
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
        Run run;
        std::string error;
        const bool ok = RunOnce(binary, folder, levels, seed, run, error);
        std::filesystem::remove_all(folder, ignored);
        if (!ok) {
            std::fprintf(stderr, "headless_autoplay: %s\n", error.c_str());
            return 1;
        }
        std::printf("run %d: %.1f s game in %.3f s wall\n", i + 1, run.gameSeconds, run.wallSeconds);
        done.push_back(run);
    }
    // The median run by wall time.
    std::sort(done.begin(), done.end(), [](const Run& a, const Run& b) { return a.wallSeconds < b.wallSeconds; });
    const Run& median = done[done.size() / 2];
    std::printf("headless_autoplay: %.1f s game in %.2f s wall, %.0fx real time (floor 1x)\n", median.gameSeconds,
                median.wallSeconds, median.gameSeconds / median.wallSeconds);
    return 0;
}
