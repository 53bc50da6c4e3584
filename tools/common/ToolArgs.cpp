/*
 * Splits the command line into words once and hands them out through a single cursor, which Next
 * and Value share, so an option's value is never read again as a word.
 */
#include "ToolArgs.h"

#include <charconv>
#include <iostream>
#include <utility>

namespace toolargs {

bool ReadNumber(const std::string& text, long long& value) {
    // Stopping before the end counts as failure, so "12x" is refused, as is a number too large for
    // long long.
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && ptr == text.data() + text.size();
}

ToolArgs::ToolArgs(std::string tool, std::string usage, const int argc, char** argv)
    : _tool(std::move(tool)), _usage(std::move(usage)) {
    for (int i = 1; i < argc; ++i) {
        _words.emplace_back(argv[i]);
    }
}

bool ToolArgs::Next(std::string& word) {
    if (_next >= _words.size()) {
        return false;
    }
    word = _words[_next++];
    return true;
}

bool ToolArgs::Value(std::string& value) {
    if (_next >= _words.size()) {
        // The cursor is already past the option, so its name is one word back; before any word is
        // read there is none to name.
        Usage((_next > 0 ? _words[_next - 1] : std::string("an option")) + " needs a value");
        return false;
    }
    value = _words[_next++];
    return true;
}

int ToolArgs::Usage(const std::string& message) const {
    std::cerr << _tool << ": " << message << "\n" << _usage;
    return kBadInput;
}

}  // namespace toolargs
