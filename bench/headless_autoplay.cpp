// Headless speed: the game binary's bot plays `--autoplay 10 --seed 1`
// several times; the figure is game time over wall time (process start to
// exit), against real time (1x). Each run gets a fresh save folder: on a
// real disk (beside this program unless --disk names a folder), where the
// save's syncs cost what they cost a player, and in turns on a memory disk
// (/dev/shm), which leaves them out; both figures are printed.
//
//   headless_autoplay [--runs N] [--levels N] [--seed S] [--binary FILE] [--disk DIR] [--memory DIR]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/vfs.h>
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

constexpr long kTmpfsMagic = 0x01021994;

bool OnMemoryDisk(const std::filesystem::path& folder) {
    struct statfs info {};
    return statfs(folder.c_str(), &info) == 0 && static_cast<long>(info.f_type) == kTmpfsMagic;
}

// The folder of this program: a build tree, on a real disk as a rule.
std::filesystem::path DefaultDisk() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : self.parent_path();
}

// The median run by wall time.
Run MedianRun(std::vector<Run> runs) {
    std::sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.wallSeconds < b.wallSeconds; });
    return runs[runs.size() / 2];
}

// One run with its save in a fresh folder below `root`; exits on a failure.
Run RunIn(const std::filesystem::path& root, const std::string& binary, const int levels, const int seed,
          const int index) {
    const std::filesystem::path folder =
        root / ("headless_autoplay-" + std::to_string(::getpid()) + "-" + std::to_string(index));
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    Run run;
    std::string error;
    const bool ok = RunOnce(binary, folder, levels, seed, run, error);
    std::filesystem::remove_all(folder, ignored);
    if (!ok) {
        std::fprintf(stderr, "headless_autoplay: %s\n", error.c_str());
        std::exit(1);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 5;
    int levels = 10;
    int seed = 1;
    std::string binary = HUELINK_BINARY;
    std::filesystem::path disk = DefaultDisk();
    std::filesystem::path memory = "/dev/shm";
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
        } else if (std::strcmp(argv[i], "--disk") == 0 && hasValue) {
            disk = argv[++i];
        } else if (std::strcmp(argv[i], "--memory") == 0 && hasValue) {
            memory = argv[++i];
        } else {
            std::fprintf(stderr,
                         "usage: headless_autoplay [--runs N] [--levels N] [--seed S] [--binary FILE] [--disk DIR] "
                         "[--memory DIR]\n");
            return 2;
        }
    }
    std::error_code missing;
    if (!std::filesystem::is_directory(memory, missing)) {
        std::fprintf(stderr, "headless_autoplay: no memory disk at %s (pass --memory DIR)\n", memory.c_str());
        return 1;
    }
    if (OnMemoryDisk(disk)) {
        std::fprintf(stderr, "headless_autoplay: %s is a memory disk; pass --disk with a folder on a real disk\n",
                     disk.c_str());
        return 1;
    }

    // In turns, so that neither gets the machine's quiet seconds alone.
    std::vector<Run> onDisk;
    std::vector<Run> inMemory;
    for (int i = 0; i < runs; ++i) {
        onDisk.push_back(RunIn(disk, binary, levels, seed, 2 * i));
        inMemory.push_back(RunIn(memory, binary, levels, seed, 2 * i + 1));
        std::printf("run %d: %.1f s game in %.3f s wall on disk, %.3f s in memory\n", i + 1, onDisk.back().gameSeconds,
                    onDisk.back().wallSeconds, inMemory.back().wallSeconds);
    }
    const Run diskRun = MedianRun(onDisk);
    const Run memoryRun = MedianRun(inMemory);
    std::printf(
        "headless_autoplay: %.1f s game; save on disk %.3f s wall, %.0fx real time; on %s %.3f s wall, %.0fx "
        "real time (floor 1x)\n",
        diskRun.gameSeconds, diskRun.wallSeconds, diskRun.gameSeconds / diskRun.wallSeconds, memory.c_str(),
        memoryRun.wallSeconds, memoryRun.gameSeconds / memoryRun.wallSeconds);
    return 0;
}
