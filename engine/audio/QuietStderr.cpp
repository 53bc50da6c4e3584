/*
 * Swaps the process's stderr for a non-blocking pipe while a QuietStderr object lives, then
 * restores it and copies the held lines across, leaving out those that begin like ALSA or JACK
 * output.
 */
#include "engine/audio/QuietStderr.h"

#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

namespace hl {

bool IsSoundLibraryLine(const std::string& line) {
    static const char* const kPrefixes[] = {
        "ALSA lib ", "Cannot connect to server", "jack server", "JackShm", "Jack: ", "JackClient"};
    for (const char* prefix : kPrefixes) {
        if (line.rfind(prefix, 0) == 0) {
            return true;
        }
    }
    return false;
}

QuietStderr::QuietStderr() {
    int ends[2];
    // Never blocks: past a full pipe the libraries' lines are lost, which is their purpose.
    if (pipe2(ends, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;
    }
    // Text still buffered has to leave through the real stderr before descriptor 2 changes.
    std::fflush(stderr);
    _saved = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (_saved >= 0 && dup2(ends[1], STDERR_FILENO) >= 0) {
        _pipe = ends[0];
    } else {
        close(ends[0]);
    }
    // Descriptor 2 keeps the pipe's write end open by itself now, so the dup2 in the destructor
    // closes it before PassOn reads.
    close(ends[1]);
}

QuietStderr::~QuietStderr() {
    if (_saved < 0) {
        return;
    }
    std::fflush(stderr);
    dup2(_saved, STDERR_FILENO);
    if (_pipe >= 0) {
        PassOn();
        close(_pipe);
    }
    close(_saved);
}

void QuietStderr::PassOn() const {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(_pipe, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        // The newline stays with its line: "a\nb" gives "a\n" and then "b", whose end is the end
        // of the text.
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        if (!IsSoundLibraryLine(line)) {
            const ssize_t written = write(_saved, line.data(), line.size());
            static_cast<void>(written);
        }
        start = end;
    }
}

}  // namespace hl
