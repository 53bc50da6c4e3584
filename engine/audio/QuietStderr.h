#pragma once

#include <string>

namespace hl {

// Holds the sound libraries' own lines off stderr while they probe for
// devices: a machine without a sound card makes ALSA and JACK print many,
// and the reason is reported once by the caller. The probe runs beside the
// game, so every other line written to stderr meanwhile is passed on when
// the quiet ends.
class QuietStderr {
public:
    QuietStderr();
    ~QuietStderr();
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    void PassOn() const;

    int _saved = -1;  // the real stderr
    int _pipe = -1;   // what was written meanwhile
};

// A line ALSA or JACK prints while probing.
bool IsSoundLibraryLine(const std::string& line);

}  // namespace hl
