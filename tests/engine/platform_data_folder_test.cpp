/*
 * Checks which folder the process environment leads to, and what creating that folder does on
 * disk. The path cases set HOME and XDG_DATA_HOME through a guard that restores them, since the
 * environment is shared by the whole process. The creation cases work inside a temporary folder
 * and look at the resulting permissions and at the error raised when a plain file has the name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/platform/DataFolder.h"
#include "platform_temp_folder.h"

namespace {

// Sets an environment variable for the scope of a test, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        // The old value is copied into a string, because a later setenv may invalidate the pointer
        // getenv returned.
        if (const char* old = std::getenv(name)) {
            _old = old;
        }
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (_old) {
            ::setenv(_name, _old->c_str(), 1);
        } else {
            ::unsetenv(_name);
        }
    }

private:
    // Kept as a bare pointer, so the name must outlive the guard; the string literals used here
    // do.
    const char* _name;
    std::optional<std::string> _old;
};

struct FolderCase {
    const char* xdgDataHome;  // null: unset
    const char* expected;
};

class DefaultDataFolderTest : public testing::TestWithParam<FolderCase> {};

TEST_P(DefaultDataFolderTest, FollowsXdgDataHomeElseHome) {
    const ScopedEnv home("HOME", "/home/player");
    const ScopedEnv xdg("XDG_DATA_HOME", GetParam().xdgDataHome);
    EXPECT_EQ(hl::DefaultDataFolder("huelink"), std::filesystem::path(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Environments, DefaultDataFolderTest,
                         testing::Values(FolderCase{"/data/xdg", "/data/xdg/huelink"},
                                         FolderCase{nullptr, "/home/player/.local/share/huelink"},
                                         FolderCase{"", "/home/player/.local/share/huelink"},
                                         FolderCase{"relative/path", "/home/player/.local/share/huelink"}));

TEST(CreateDataFolder, MakesParentsAndAnOwnerOnlyFolder) {
    TempFolder temp;
    // With this mask a plain mkdir with mode 0777 would give 0755, so 0700 below must come from
    // CreateDataFolder. The mask is process-wide and is put back before the ASSERT, which can
    // leave the test early.
    const mode_t oldMask = ::umask(022);
    const std::filesystem::path folder = temp.Path() / "a" / "b" / "huelink";
    hl::CreateDataFolder(folder);
    hl::CreateDataFolder(folder);  // a second call finds it
    ::umask(oldMask);
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

TEST(CreateDataFolder, AFileInTheWayIsAnError) {
    TempFolder temp;
    WriteFile(temp.Path() / "huelink", "not a folder");
    EXPECT_THROW(hl::CreateDataFolder(temp.Path() / "huelink"), std::filesystem::filesystem_error);
}

}  // namespace
