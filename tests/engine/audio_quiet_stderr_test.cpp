/*
 * Checks that a QuietStderr object, for as long as it lives, drops the sound libraries' lines from
 * stderr and lets the other lines through, including one written in pieces and one left
 * unfinished.
 */
#include <gtest/gtest.h>

#include <string>

#include <unistd.h>

#include "engine/audio/QuietStderr.h"

namespace hl {
namespace {

void WriteToStderr(const std::string& text) {
    // Writes to the descriptor itself, past the buffers of stdio and iostream, so each call
    // arrives as a separate piece.
    ASSERT_EQ(write(STDERR_FILENO, text.data(), text.size()), static_cast<ssize_t>(text.size()));
}

TEST(QuietStderr, HoldsBackTheSoundLibrariesLinesAndPassesOnTheGames) {
    testing::internal::CaptureStderr();
    {
        const QuietStderr quiet;
        WriteToStderr("ALSA lib confmisc.c:767:(parse_card) cannot find card '0'\n");
        WriteToStderr("huelink: cannot load image 'x.png': ");  // a line written in pieces
        WriteToStderr("not found\n");
        WriteToStderr("Cannot connect to server socket err = No such file or directory\n");
        WriteToStderr("jack server is not running or cannot be started\n");
        WriteToStderr("Animator: no clip 'Open'\n");
        // This unfinished line has to come out when the scope ends; the newline written after it
        // then completes it.
        WriteToStderr("huelink: no newline at the end");
    }
    WriteToStderr("\nafter\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "huelink: cannot load image 'x.png': not found\nAnimator: no clip 'Open'\n"
              "huelink: no newline at the end\nafter\n");
}

}  // namespace
}  // namespace hl
