/*
 * Turns the program's arguments into a CommandLine through one table of flags, which Help also
 * prints, so parsing and help text cannot drift apart. Parse looks up each argument, fetches a
 * value if the row asks for one and lets the row's function check and store it. Rules that span
 * several flags are checked only after the last argument, so the order of flags does not matter.
 * The first fault ends the parse with one message.
 */
#include "CommandLine.h"

#include <charconv>
#include <cstring>
#include <iomanip>
#include <limits>
#include <sstream>

#include "engine/core/EscapeText.h"

namespace huelink {

namespace {

// One flag: its name, the name of its value (none for a switch), a line of
// help and what it sets. A new flag is one more row and one more field.
struct Flag {
    const char* name;
    // Null here is what tells Parse to leave the next argument alone.
    const char* valueName;
    const char* help;
    // Returns false only after putting a message into `error`; Parse passes both on as they are.
    // The rows use lambdas without captures, which convert to this plain function pointer.
    bool (*apply)(CommandLine& commandLine, const std::string& value, std::string& error);
};

constexpr int kMostInt = std::numeric_limits<int>::max();

// Reads a whole number from `lowest` to `highest`. One outside them, however
// many digits it has, is out of range, not "not a whole number".
bool ParseWholeNumber(const char* flag, const std::string& text, const int lowest, const int highest, int& number,
                      std::string& error) {
    const char* end = text.data() + text.size();
    long long wide = 0;
    // from_chars takes a leading minus but no plus sign and no leading space, so "-5" is read
    // while "+5" and " 5" are refused as not whole numbers.
    const auto [stop, result] = std::from_chars(text.data(), end, wide);
    // The test against `end` catches trailing text such as "12x". A number with too many digits is
    // still consumed to its end, so it passes here and gets the range message below.
    if (text.empty() || stop != end || (result != std::errc() && result != std::errc::result_out_of_range)) {
        error = std::string(flag) + ": not a whole number: '" + hl::EscapeForMessage(text) + "'";
        return false;
    }
    // On overflow from_chars leaves `wide` at 0, which is a valid value for --seed. The error code
    // must therefore be tested along with the bounds.
    if (result == std::errc::result_out_of_range || wide < lowest || wide > highest) {
        error = std::string(flag) + ": out of range (" + std::to_string(lowest) + " to " + std::to_string(highest) +
                "): '" + hl::EscapeForMessage(text) + "'";
        return false;
    }
    // Both bounds are ints, so the narrowing loses nothing.
    number = static_cast<int>(wide);
    return true;
}

// In the rows of plain switches, the assignment sets the field and its value, true, is also the
// success result.
const Flag kFlags[] = {
    {"--help", nullptr, "print this help and exit",
     [](CommandLine& c, const std::string&, std::string&) { return c.help = true; }},
    {"--version", nullptr, "print the version and exit",
     [](CommandLine& c, const std::string&, std::string&) { return c.version = true; }},
    {"--data-dir", "DIR", "keep the save in DIR instead of the user's data folder",
     [](CommandLine& c, const std::string& value, std::string& error) {
         // An empty argument still counts as a value for Parse, so the row itself has to turn it
         // down.
         if (value.empty()) {
             error = "--data-dir: the folder name is empty";
             return false;
         }
         c.dataDir = value;
         return true;
     }},
    {"--print-store", nullptr,
     "print every saved entry as KEY<TAB>KIND<TAB>VALUE, sorted by key, and exit; the save is only read",
     [](CommandLine& c, const std::string&, std::string&) { return c.printStore = true; }},
    {"--print-notifications", nullptr,
     "print the notification channels and the scheduled reminders, sorted by fire time, and exit; the save is "
     "only read",
     [](CommandLine& c, const std::string&, std::string&) { return c.printNotifications = true; }},
    {"--print-level", "N", "print the design of stored level N and exit; the save is not touched",
     [](CommandLine& c, const std::string& value, std::string& error) {
         int level = 0;
         // The whole int range is let through, negative levels included; only values that do not
         // fit an int are refused.
         if (!ParseWholeNumber("--print-level", value, std::numeric_limits<int>::min(), kMostInt, level, error)) {
             return false;
         }
         c.printLevel = level;
         return true;
     }},
    {"--headless", nullptr, "run the game without a window, sound or real time, then exit",
     [](CommandLine& c, const std::string&, std::string&) { return c.headless = true; }},
    {"--autoplay", "N", "with --headless: a bot plays N levels from the stored level, one line each, then exits",
     [](CommandLine& c, const std::string& value, std::string& error) {
         int levels = 0;
         if (!ParseWholeNumber("--autoplay", value, 1, kMostInt, levels, error)) {
             return false;
         }
         c.autoplay = levels;
         return true;
     }},
    {"--seed", "S", "with --autoplay: the seed of the bot's and the game's random choices (default 1)",
     [](CommandLine& c, const std::string& value, std::string& error) {
         int seed = 0;
         if (!ParseWholeNumber("--seed", value, 0, kMostInt, seed, error)) {
             return false;
         }
         // The lower bound of 0 keeps the cast from wrapping. The field is an optional, so seed 0
         // still counts as given.
         c.seed = static_cast<std::uint32_t>(seed);
         return true;
     }},
    {"--screenshot", "FILE", "render the game in its window, write the picture to FILE (PNG) and exit",
     [](CommandLine& c, const std::string& value, std::string& error) {
         if (value.empty()) {
             error = "--screenshot: the file name is empty";
             return false;
         }
         c.screenshot = value;
         return true;
     }},
    {"--frames", "N", "with --screenshot: frames to render first (default 90)",
     [](CommandLine& c, const std::string& value, std::string& error) {
         int frames = 0;
         if (!ParseWholeNumber("--frames", value, 1, kMostInt, frames, error)) {
             return false;
         }
         c.frames = frames;
         // The default of 90 cannot show whether the flag was used, so this field records it.
         // Without it, "--frames 90" alone would slip past the check for --screenshot.
         c.framesGiven = true;
         return true;
     }},
};

// Matches the whole name only: "--seed=5" and shortened names are unknown flags. The result points
// into the static table and stays valid; null means no such flag.
const Flag* FindFlag(const char* name) {
    for (const Flag& flag : kFlags) {
        if (std::strcmp(flag.name, name) == 0) {
            return &flag;
        }
    }
    return nullptr;
}

}  // namespace

// Expects a fresh `commandLine`, as fields are only ever set here and not cleared. A repeated flag
// overwrites its earlier value: "--seed 1 --seed 7" gives 7. After a false return the fields read
// so far stay set, so the caller should not use them.
bool CommandLine::Parse(const int argc, const char* const argv[], CommandLine& commandLine, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const Flag* flag = FindFlag(argv[i]);
        if (!flag) {
            error = argv[i][0] == '-' ? "unknown flag: " + hl::EscapeForMessage(argv[i])
                                      : "unexpected argument: " + hl::EscapeForMessage(argv[i]);
            return false;
        }
        std::string value;
        if (flag->valueName) {
            // The next argument is taken whatever it looks like. That lets "--print-level -3"
            // work, and it also makes "--data-dir --headless" name a folder called "--headless".
            if (i + 1 >= argc) {
                error = std::string(flag->name) + " needs a value " + flag->valueName;
                return false;
            }
            value = argv[++i];
        }
        if (!flag->apply(commandLine, value, error)) {
            return false;
        }
    }
    // These checks also run when --help or --version was given, so "--help --seed 3" is an error
    // and not a help page.
    const int printFlags =
        (commandLine.printStore ? 1 : 0) + (commandLine.printNotifications ? 1 : 0) + (commandLine.printLevel ? 1 : 0);
    if (printFlags > 1) {
        error = "--print-store, --print-notifications and --print-level cannot be combined";
        return false;
    }
    if (commandLine.framesGiven && !commandLine.screenshot) {
        error = "--frames goes with --screenshot";
        return false;
    }
    if (commandLine.autoplay && !commandLine.headless) {
        error = "--autoplay goes with --headless";
        return false;
    }
    // Together with the check above this forms a chain: --seed needs --autoplay, which needs
    // --headless.
    if (commandLine.seed && !commandLine.autoplay) {
        error = "--seed goes with --autoplay";
        return false;
    }
    if (commandLine.headless && commandLine.screenshot) {
        error = "--screenshot needs the window: it cannot be combined with --headless";
        return false;
    }
    return true;
}

std::string CommandLine::Help() {
    std::ostringstream text;
    text << "Usage: huelink [FLAG]...\n"
            "Huelink, a one-finger colour puzzle.\n\n";
    for (const Flag& flag : kFlags) {
        const std::string left = std::string(flag.name) + (flag.valueName ? std::string(" ") + flag.valueName : "");
        // The longest left column, "--print-notifications", has 21 characters and fits the width
        // of 23. A longer one would not be cut, but would push its help text out of line. The
        // width applies to one output only, so it is set again for each row.
        text << "  " << std::left << std::setw(23) << left << ' ' << flag.help << "\n";
    }
    text << "\nIn the texts of --print-store and --print-notifications, a backslash, tab, line feed\n"
            "or carriage return is written as \\\\, \\t, \\n or \\r, and any other control byte as \\xHH.\n"
            "One game plays on a save at a time; the listings work beside it.\n"
            "Exit status: 0 done, 1 the save, the content or the window could not be opened, the save\n"
            "is in use by another game, or saved values could not be written; 2 a bad command line;\n"
            "129, 130 or 143 stopped by SIGHUP, SIGINT or SIGTERM (the save is written first).\n";
    return text.str();
}

}  // namespace huelink
