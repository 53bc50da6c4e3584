/*
 * Turns raw samples into single figures, reads the clock and the process's own resource use, and
 * runs other programs while collecting their output. RunChild builds on RunProgram to start this
 * same executable again, so a bench can measure in a fresh process and pass the figure back as
 * text.
 */
#include "Measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {

double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // For an even count this is the upper of the two middle samples, not their mean: of 1, 2, 3, 4
    // it returns 3.
    return samples[samples.size() / 2];
}

double Percentile(std::vector<double> samples, const double fraction) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    // Nearest rank, counted from 1: 0.95 of 10 samples gives 9.5, rounded up to the 10th. The
    // clamp makes a fraction of 0 pick the smallest sample.
    const double rank = std::ceil(fraction * static_cast<double>(samples.size()));
    const std::size_t at = static_cast<std::size_t>(std::clamp(rank, 1.0, static_cast<double>(samples.size())));
    return samples[at - 1];
}

double MillisecondsSince(const Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

long long SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // User and system time together, so time spent in the kernel counts too.
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

double PeakRssMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            // Skips the six characters of the label; the kernel reports kB, hence the division.
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args, const bool withStderr) {
    ProcessResult result;
    int ends[2];
    if (pipe(ends) != 0) {
        result.error = "cannot make a pipe";
        return result;
    }
    std::vector<std::string> all = {program};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& arg : all) {
        // These point into the strings of `all`, which must stay unchanged until the spawn. The
        // list has to end with a null pointer.
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    if (withStderr) {
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDERR_FILENO);
    }
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop below would never see the end of the
    // output.
    close(ends[1]);
    if (spawned != 0) {
        close(ends[0]);
        result.error = "cannot start " + program + ": " + std::strerror(spawned);
        return result;
    }
    result.started = true;
    char buffer[4096];
    ssize_t got = 0;
    // Read to the end before waiting: a child that fills the pipe blocks until someone reads, and
    // would never exit.
    while ((got = read(ends[0], buffer, sizeof buffer)) > 0) {
        result.output.append(buffer, static_cast<std::size_t>(got));
    }
    close(ends[0]);
    int status = 0;
    result.succeeded = waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return result;
}

std::string RunChild(const std::vector<std::string>& args) {
    ProcessResult result = RunProgram("/proc/self/exe", args, false);
    // A child that succeeds but prints nothing gives the same empty string as a failed one.
    if (!result.succeeded) {
        return {};
    }
    std::string& text = result.output;
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

}  // namespace bench
