#pragma once

#include <cstddef>
#include <string>

namespace hl {

// The text on one line: a backslash, tab, line feed or carriage return is
// written as \\, \t, \n or \r, any other control byte (NUL included) as \xHH.
std::string EscapeText(const std::string& text);

// A value for an error message: escaped and, past `limit` bytes, cut with
// a note of its full length.
std::string EscapeForMessage(const std::string& text, std::size_t limit = 64);

}  // namespace hl
