#pragma once

// The command line of the layout tools: words read one at a time, options that
// take the next word as their value, and complaints that end with the usage.

#include <cstddef>
#include <string>
#include <vector>

namespace toolargs {

// A tool's exit status on bad input.
constexpr int kBadInput = 2;

// Reads `text` into `value` when the whole of it is a decimal number.
bool ReadNumber(const std::string& text, long long& value);

class ToolArgs {
public:
    // `usage` is printed after each complaint as it is, "usage: TOOL ...\n".
    ToolArgs(std::string tool, std::string usage, int argc, char** argv);

    // The next word into `word`; false when none is left.
    bool Next(std::string& word);
    // The word after the option last read, into `value`. When that option was
    // the last word, says "OPTION needs a value" and gives false.
    bool Value(std::string& value);
    // "TOOL: MESSAGE" and the usage on stderr; gives kBadInput.
    int Usage(const std::string& message) const;

private:
    std::string _tool;
    std::string _usage;
    std::vector<std::string> _words;
    std::size_t _next = 0;
};

}  // namespace toolargs
