#pragma once

// Timing and child processes, for benches that print a figure and its
// floor from the same run.

#include <chrono>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

double Median(std::vector<double> samples);
// The sample that a `fraction` (0..1) of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);
double MillisecondsSince(Clock::time_point start);
// Nanoseconds on the steady clock, which every process of the machine shares.
long long SteadyNow();
// Seconds of CPU this process used, all its threads.
double CpuSeconds();
// The process's peak resident memory, MiB.
double PeakRssMiB();

struct ProcessResult {
    bool started = false;
    bool succeeded = false;  // exited with status 0
    std::string output;      // stdout, and stderr when asked
    std::string error;       // why it did not start
};

// Runs `program` with `args`, straight, without a shell; its output on a pipe.
ProcessResult RunProgram(const std::string& program, const std::vector<std::string>& args, bool withStderr);

// Runs this program again with `args`; its stdout, trimmed, or empty when it failed.
std::string RunChild(const std::vector<std::string>& args);

}  // namespace bench
