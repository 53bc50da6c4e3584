/*
 * Checks how the content folder is located: first which candidate paths follow from the
 * executable's path, then which candidate is picked by looking for a scene file on disk. The
 * search tests build small folder trees in a temporary folder and pass the candidates in directly,
 * so they do not depend on where the test program is installed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/content/ContentRoot.h"
#include "platform_temp_folder.h"

namespace hl {
namespace {

namespace fs = std::filesystem;

// Only the install layout beside the executable: never the checkout, never
// the working folder.
TEST(ContentRoot, OnlyTheInstallLayoutBesideTheExecutable) {
    // The executable's name and its bin folder are replaced by share/huelink. An unknown
    // executable path, given as empty, yields no candidates rather than a relative one.
    EXPECT_EQ(ContentRootCandidates("/opt/game/bin/huelink"), std::vector<fs::path>{"/opt/game/share/huelink"});
    EXPECT_EQ(ContentRootCandidates(""), std::vector<fs::path>{});
}

TEST(ContentRoot, TakesTheFirstFolderThatHoldsTheScene) {
    TempFolder temp;
    const fs::path empty = temp.Path() / "empty";
    const fs::path otherScene = temp.Path() / "other";
    const fs::path sceneIsFolder = temp.Path() / "folder";
    const fs::path installed = temp.Path() / "installed";
    const fs::path build = temp.Path() / "build";
    fs::create_directories(empty);
    fs::create_directories(otherScene / "Scenes");
    WriteFile(otherScene / "Scenes" / "Menu.json", "{}");
    // A folder named like the scene file: the path exists, yet it must not count as the scene.
    fs::create_directories(sceneIsFolder / "Scenes" / "Loading.json");
    for (const fs::path& folder : {installed, build}) {
        fs::create_directories(folder / "Scenes");
        WriteFile(folder / "Scenes" / "Loading.json", "{}");
    }

    struct Case {
        std::vector<fs::path> candidates;
        fs::path found;
    };
    // In the first case both folders hold the scene, so order decides. In the second, four
    // unsuitable candidates, one of them not on disk at all, are passed over without ending the
    // search.
    const Case cases[] = {
        {{installed, build}, installed},
        {{temp.Path() / "missing", empty, otherScene, sceneIsFolder, build}, build},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<fs::path> root = FindContentRoot(c.candidates, "Loading", error);
        ASSERT_TRUE(root.has_value()) << error;
        EXPECT_EQ(*root, c.found);
    }
}

TEST(ContentRoot, NoSceneAnywhereIsOneLineNamingEveryFolder) {
    TempFolder temp;
    const fs::path first = temp.Path() / "share" / "huelink";
    const fs::path second = temp.Path() / "content";
    // The second folder has a Scenes folder but no scene in it, and the first does not exist; the
    // message has to name both.
    fs::create_directories(second / "Scenes");
    std::string error;
    EXPECT_FALSE(FindContentRoot({first, second}, "Loading", error).has_value());
    EXPECT_EQ(error.find('\n'), std::string::npos);
    for (const std::string& part : {std::string("Scenes/Loading.json"), first.string(), second.string()}) {
        EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace hl
