/*
 * Finds the content folder: the executable's path gives the candidates, and the first that holds
 * the wanted scene file is taken. File system errors count as not found and are not thrown.
 */
#include "engine/content/ContentRoot.h"

#include <system_error>

namespace hl {

std::filesystem::path ExecutablePath() {
    std::error_code error;
    std::filesystem::path path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : path;
}

std::vector<std::filesystem::path> ContentRootCandidates(const std::filesystem::path& executable) {
    std::vector<std::filesystem::path> candidates;
    if (!executable.empty()) {
        // Folds ".." by text alone, without looking at the disk: "/opt/bin/../share/x" becomes
        // "/opt/share/x".
        candidates.push_back((executable.parent_path() / HUELINK_INSTALLED_CONTENT).lexically_normal());
    }
    return candidates;
}

std::optional<std::filesystem::path> FindContentRoot(const std::vector<std::filesystem::path>& candidates,
                                                     const std::string& scene, std::string& error) {
    const std::filesystem::path sceneFile = std::filesystem::path("Scenes") / (scene + ".json");
    std::string looked;
    for (const std::filesystem::path& folder : candidates) {
        std::error_code ignored;
        // With the error code, a folder that cannot be examined is passed over like one without
        // the scene.
        if (std::filesystem::is_regular_file(folder / sceneFile, ignored)) {
            return folder;
        }
        if (!looked.empty()) {
            looked += ", ";
        }
        looked += folder.string();
    }
    // Set just on failure; with no candidates the message ends "in no folder".
    error = "no content with the scene " + sceneFile.string() + " in " +
            (looked.empty() ? std::string("no folder") : looked);
    return std::nullopt;
}

}  // namespace hl
