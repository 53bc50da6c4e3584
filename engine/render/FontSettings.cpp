/*
 * Finds the font file to draw text with, and words the message for when there is none.
 * ChooseFontPath() looks directly in the content's Fonts folder and falls back on
 * SystemFontPath(), which searches each folder from SystemFontFolders() in turn. Folders that are
 * missing or cannot be opened count as empty, and an empty string means that nothing was found.
 */
#include "engine/render/FontSettings.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>
#include <system_error>

namespace hl {

namespace {

namespace fs = std::filesystem;

constexpr const char* kSystemFont = "DejaVuSans.ttf";

std::string Environment(const char* name) {
    // Unset and empty come out alike, so callers test for empty alone.
    const char* value = std::getenv(name);
    return value == nullptr ? std::string() : std::string(value);
}

// The first file named `name` under `folder`, searched depth first in name order.
std::string FindFile(const fs::path& folder, const std::string& name) {
    std::error_code error;
    std::vector<fs::path> entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        entries.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes the choice the same on every run.
    std::sort(entries.begin(), entries.end());
    // This folder's own files are tried before any subfolder.
    for (const fs::path& entry : entries) {
        if (entry.filename() == name && fs::is_regular_file(entry, error)) {
            return entry.string();
        }
    }
    for (const fs::path& entry : entries) {
        // Links to folders are not followed, so a link back to a parent cannot make the search
        // endless.
        if (fs::is_directory(entry, error) && !fs::is_symlink(entry, error)) {
            std::string found = FindFile(entry, name);
            if (!found.empty()) {
                return found;
            }
        }
    }
    return "";
}

}  // namespace

std::string ChooseFontPath(const std::string& contentDir) {
    std::error_code error;
    const fs::path folder = fs::path(contentDir) / "Fonts";
    std::vector<std::string> fonts;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        // The extension is compared by case, so a file ending in .TTF is passed over.
        if (it->is_regular_file(error) && file.extension() == ".ttf") {
            fonts.push_back(file.string());
        }
    }
    if (fonts.empty()) {
        return SystemFontPath();
    }
    std::sort(fonts.begin(), fonts.end());
    return fonts.front();
}

std::vector<fs::path> SystemFontFolders() {
    std::vector<fs::path> folders;
    const std::string home = Environment("HOME");
    const std::string dataHome = Environment("XDG_DATA_HOME");
    if (!dataHome.empty()) {
        folders.push_back(fs::path(dataHome) / "fonts");
    } else if (!home.empty()) {
        folders.push_back(fs::path(home) / ".local/share/fonts");
    }
    if (!home.empty()) {
        folders.push_back(fs::path(home) / ".fonts");
    }
    std::string dataDirs = Environment("XDG_DATA_DIRS");
    if (dataDirs.empty()) {
        dataDirs = "/usr/local/share:/usr/share";
    }
    std::istringstream dirs(dataDirs);
    for (std::string dir; std::getline(dirs, dir, ':');) {
        // An empty piece would become the relative folder "fonts"; "/a::/b" gives just /a/fonts
        // and /b/fonts.
        if (!dir.empty()) {
            folders.push_back(fs::path(dir) / "fonts");
        }
    }
    return folders;
}

std::string SystemFontPath() {
    for (const fs::path& folder : SystemFontFolders()) {
        std::string found = FindFile(folder, kSystemFont);
        if (!found.empty()) {
            return found;
        }
    }
    return "";
}

std::string MissingFontMessage(const std::string& contentDir) {
    std::string message = "no font found: no .ttf file in " + (fs::path(contentDir) / "Fonts").string() + ", no " +
                          kSystemFont + " under ";
    // This is the list that SystemFontPath() searches, so the message and the search agree on the
    // places.
    const std::vector<fs::path> folders = SystemFontFolders();
    for (std::size_t i = 0; i < folders.size(); ++i) {
        message += (i == 0 ? "" : ", ");
        message += folders[i].string();
    }
    return message + "; the Debian package fonts-dejavu-core has it";
}

}  // namespace hl
