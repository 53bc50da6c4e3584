/*
 * Picks the folder for a program's data from the environment, with the user database as the last
 * resort, and creates such a folder on disk.
 */
#include "engine/platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

namespace hl {

namespace {

std::filesystem::path HomeFolder() {
    const char* home = std::getenv("HOME");
    if (home && home[0] != '\0') {
        return home;
    }
    // Reached when HOME is unset or empty.
    const passwd* user = getpwuid(getuid());
    if (user && user->pw_dir) {
        return user->pw_dir;
    }
    throw std::filesystem::filesystem_error("no home folder: HOME is not set",
                                            std::make_error_code(std::errc::no_such_file_or_directory));
}

}  // namespace

std::filesystem::path DefaultDataFolder(const std::string& name) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') {
        return std::filesystem::path(dataHome) / name;
    }
    return HomeFolder() / ".local" / "share" / name;
}

void CreateDataFolder(const std::filesystem::path& folder) {
    // A folder that already exists keeps its permissions.
    if (std::filesystem::is_directory(folder)) {
        return;
    }
    const std::filesystem::path parent = folder.parent_path();
    // A bare name such as "data" has an empty parent, which leaves nothing to create first.
    if (!parent.empty()) {
        std::filesystem::create_directories(parent);
    }
    // EEXIST is let through because another process may make the folder after the check above; the
    // check below then tells a folder from a file.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        throw std::filesystem::filesystem_error("cannot make the data folder", folder,
                                                std::error_code(errno, std::generic_category()));
    }
    if (!std::filesystem::is_directory(folder)) {
        throw std::filesystem::filesystem_error("not a folder", folder,
                                                std::make_error_code(std::errc::not_a_directory));
    }
}

}  // namespace hl
