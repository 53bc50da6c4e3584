#pragma once

#include <string>

namespace hl {

// The engine's word to the user: one line on stderr, "{prefix}: {message}",
// or the message alone while the program has set no prefix.
void SetLogPrefix(std::string prefix);
void LogLine(const std::string& message);

}  // namespace hl
