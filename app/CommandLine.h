#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace huelink {

// What the command line asks for.
struct CommandLine {
    bool help = false;
    bool version = false;
    bool printStore = false;
    bool printNotifications = false;
    std::optional<int> printLevel;
    std::optional<std::filesystem::path> dataDir;
    bool headless = false;                  // run without a window
    std::optional<std::string> screenshot;  // render, write this PNG, exit
    int frames = 90;                        // frames rendered before the screenshot
    bool framesGiven = false;
    std::optional<int> autoplay;        // levels the bot plays headless
    std::optional<std::uint32_t> seed;  // the bot's seed

    // Reads the arguments after the program name. On a fault returns false
    // and puts one line naming the flag or the value into `error`.
    static bool Parse(int argc, const char* const argv[], CommandLine& commandLine, std::string& error);

    // The usage text of every flag.
    static std::string Help();
};

}  // namespace huelink
