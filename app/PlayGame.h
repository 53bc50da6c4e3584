#pragma once

#include <string>

namespace huelink {

// Opens the window and plays until it is closed. Without a display: one line
// on stderr that names --headless, and status 1.
int PlayInWindow();

// Runs the start scene without a window on the fixed frame step, then exits.
int PlayHeadless(int frames);

// Renders `frames` frames in the window, writes the last one as a PNG file.
int TakeScreenshot(const std::string& file, int frames);

}  // namespace huelink
