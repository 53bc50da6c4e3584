/*
 * Points the font folders at an empty temporary folder, runs the game for a screenshot, and
 * expects status 1, one error line and no picture.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app_run.h"

namespace {

namespace fs = std::filesystem;

// The windowed game on a machine without fonts: the system's font folders
// (from HOME and the XDG variables) are empty folders of the test.
TEST(MissingFont, IsOneLineNamingTheFontAndNoPicture) {
    const TempFolder temp;
    const char* names[] = {"HOME", "XDG_DATA_HOME", "XDG_DATA_DIRS"};
    std::vector<std::optional<std::string>> saved;
    // Each value is copied because setenv may invalidate the pointer from getenv. An unset
    // variable becomes an empty optional, distinct from a variable set to an empty string.
    for (const char* name : names) {
        const char* value = std::getenv(name);
        saved.emplace_back(value == nullptr ? std::optional<std::string>() : std::string(value));
        setenv(name, temp.Path().c_str(), 1);
    }
    const fs::path shot = temp.Path() / "shot.png";
    const RunResult result = RunHuelink({"--screenshot", shot.string(), "--data-dir", (temp.Path() / "data").string()});
    // The variables go back before the checks, so their outcome cannot leave the process with the
    // temporary values.
    for (std::size_t i = 0; i < saved.size(); ++i) {
        if (saved[i]) {
            setenv(names[i], saved[i]->c_str(), 1);
        } else {
            unsetenv(names[i]);
        }
    }

    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(Lines(result.err).size(), 1u) << result.err;
    EXPECT_NE(result.err.find("DejaVuSans.ttf"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find((temp.Path() / "fonts").string()), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(shot));
}

}  // namespace
