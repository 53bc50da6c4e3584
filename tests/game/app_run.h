#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform_temp_folder.h"

// What a run of the built game printed and how it ended.
struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// How a run is made.
struct RunOptions {
    // The largest file the game may write, in bytes (0: no limit); a write
    // past it fails as on a full disk, without the signal that would kill.
    long fileSizeLimit = 0;
    // The game is ended by SIGALRM after this long (0: never), status -1.
    double timeoutSeconds = 0.0;
    // The game binary: the built one unless given.
    std::string binary = HUELINK_BINARY;
};

// The lines of a printed text, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

// In a child just forked: the limits of `options`, then the game with `args`.
[[noreturn]] inline void ExecHuelink(const std::vector<std::string>& args, const RunOptions& options) {
    if (options.timeoutSeconds > 0.0) {
        ::alarm(static_cast<unsigned>(options.timeoutSeconds + 0.999));  // it outlives exec
    }
    if (options.fileSizeLimit > 0) {
        ::signal(SIGXFSZ, SIG_IGN);
        const rlimit limit{static_cast<rlim_t>(options.fileSizeLimit), static_cast<rlim_t>(options.fileSizeLimit)};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(options.binary.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(options.binary.c_str(), argv.data());
    ::_exit(127);
}

// The exit status of a child; -1 when it did not exit normally.
inline int WaitForHuelink(const pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Runs the game binary with `args`, stdout and stderr kept apart.
inline RunResult RunHuelink(const std::vector<std::string>& args, const RunOptions& options = {}) {
    const TempFolder capture;
    const std::filesystem::path outPath = capture.Path() / "out";
    const std::filesystem::path errPath = capture.Path() / "err";
    const pid_t child = ::fork();
    if (child == 0) {
        const int out = ::open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = ::open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(out, STDOUT_FILENO);
        ::dup2(err, STDERR_FILENO);
        ExecHuelink(args, options);
    }
    RunResult result;
    result.status = WaitForHuelink(child);
    result.out = ReadFile(outPath);
    result.err = ReadFile(errPath);
    return result;
}

// A game started in the background, its stdout read line by line as it
// prints and its stderr kept.
class RunningHuelink {
public:
    explicit RunningHuelink(const std::vector<std::string>& args, const RunOptions& options = {}) {
        int channel[2];
        if (::pipe(channel) != 0) {
            return;
        }
        _errPath = _capture.Path() / "err";
        _child = ::fork();
        if (_child == 0) {
            ::dup2(channel[1], STDOUT_FILENO);
            const int err = ::open(_errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
            ::dup2(err, STDERR_FILENO);
            ::close(channel[0]);
            ExecHuelink(args, options);
        }
        ::close(channel[1]);
        _out = ::fdopen(channel[0], "r");
    }
    ~RunningHuelink() {
        if (_child > 0 && !_ended) {
            ::kill(_child, SIGKILL);
            ::waitpid(_child, nullptr, 0);
        }
        if (_out != nullptr) {
            std::fclose(_out);
        }
    }
    RunningHuelink(const RunningHuelink&) = delete;
    RunningHuelink& operator=(const RunningHuelink&) = delete;

    pid_t Pid() const { return _child; }

    // Reads until a printed line holds `text`; false at the end of the output.
    bool WaitForLine(const std::string& text) {
        char line[1024];
        while (std::fgets(line, sizeof line, _out) != nullptr) {
            _printed += line;
            if (std::string(line).find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    void Signal(const int signal) const { ::kill(_child, signal); }

    // Reads the rest of the output and waits for the end; the exit status.
    int Wait() {
        char line[1024];
        while (std::fgets(line, sizeof line, _out) != nullptr) {
            _printed += line;
        }
        _ended = true;
        return WaitForHuelink(_child);
    }

    const std::string& Printed() const { return _printed; }
    std::string Err() const { return ReadFile(_errPath); }

private:
    TempFolder _capture;
    std::filesystem::path _errPath;
    pid_t _child = -1;
    FILE* _out = nullptr;
    std::string _printed;
    bool _ended = false;
};
