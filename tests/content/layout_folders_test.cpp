/*
 * Holds the layout folders on disk to the design table and to the solver. Folder numbers come
 * either from the table or from AuthoredFolders, and CheckFolder turns one number plus
 * FolderCheckOptions into a status, a solved line and a text report that the tests print on
 * failure. The tutorial tests also call LoadFolder and TutorialScript directly, to compare the
 * scripted opening with the line CheckFolder finds. Apart from the last test, which builds and
 * removes its own root, the tests that read folders use kLayouts.
 */
#include <gtest/gtest.h>

#include "tools/layoutcheck/DesignTable.h"
#include "tools/layoutcheck/FolderCheck.h"
#include "tools/layoutcheck/LayoutParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include <unistd.h>

namespace layoutcheck {
namespace {

const std::filesystem::path kLayouts = LAYOUTCHECK_LAYOUTS_DIR;

TEST(LayoutFolders, DesignTableHoldsEveryFolderWithItsQueue) {
    int folders = 0;
    int groups = 0;
    for (const DesignEntry& design : AllDesigns()) {
        ++folders;
        const QueueParse queue = ParseQueue(design.queue);
        EXPECT_TRUE(queue.error.empty()) << "folder " << design.folder << ": " << queue.error;
        EXPECT_EQ(static_cast<int>(queue.groups.size()), design.groupCount) << "folder " << design.folder;
        groups += static_cast<int>(queue.groups.size());
        for (const rules::BlockGroupData& group : queue.groups) {
            // All three pairs are needed: red, green, red passes the first two checks and fails
            // only the third.
            EXPECT_NE(group.colors[0], group.colors[1]);
            EXPECT_NE(group.colors[1], group.colors[2]);
            EXPECT_NE(group.colors[0], group.colors[2]);
        }
    }
    EXPECT_EQ(folders, 24);
    // Sum of the parsed queue lengths, so lengthening one queue means changing both its groupCount
    // and this total.
    EXPECT_EQ(groups, 1692);
    // ASSERT stops the test here on null, because the next lines dereference the result.
    ASSERT_NE(FindDesign(16), nullptr);
    EXPECT_EQ(FindDesign(16)->loopLevel, 1);
    EXPECT_EQ(FindDesign(16)->stepCount, 3);
    EXPECT_EQ(std::string(FindDesign(1)->queue).substr(0, 4), "rBRG");
    EXPECT_EQ(FindDesign(25), nullptr);
}

// The tools' folder arguments: a number past an int must not wrap to a real folder.
TEST(LayoutFolders, FolderNamedTakesOnlyTheTablesFolders) {
    // 0 is the answer for text that names no folder. 4294967297 is 2^32 + 1, which cut to 32 bits
    // would become folder 1. A leading zero is accepted, a sign is not.
    const std::pair<const char*, int> cases[] = {
        {"1", 1},  {"24", 24},        {"05", 5},          {"0", 0},  {"25", 0}, {"-3", 0},
        {"+3", 0}, {"4294967297", 0}, {"99999999999", 0}, {"3x", 0}, {"", 0},   {"--all", 0},
    };
    for (const auto& [text, folder] : cases) {
        EXPECT_EQ(FolderNamed(text), folder) << "'" << text << "'";
    }
}

TEST(LayoutFolders, TheAuthoredFoldersAreThere) {
    std::vector<std::string> errors;
    const std::vector<int> folders = AuthoredFolders(kLayouts, errors);
    // gtest evaluates the streamed part only on failure, so errors[0] is not touched while the
    // vector is empty.
    EXPECT_TRUE(errors.empty()) << errors[0];
    // Only these folders are required; others may be added without changing this test.
    for (const int folder : {1, 2, 3, 16}) {
        EXPECT_NE(std::find(folders.begin(), folders.end(), folder), folders.end()) << "folder " << folder;
    }
}

TEST(LayoutFolders, EveryAuthoredFolderIsProvenWinnable) {
    std::vector<std::string> errors;
    FolderCheckOptions options;
    options.layoutsRoot = kLayouts;
    for (const int folder : AuthoredFolders(kLayouts, errors)) {
        // A fresh stream per folder keeps a failure message to that folder's own report.
        std::ostringstream out;
        const FolderCheck check = CheckFolder(folder, options, out);
        EXPECT_EQ(check.status, CheckStatus::PROVEN) << out.str();
    }
}

// Levels 1 and 2 start with the guided tutorial, which aims at the tile groups of the first link.
TEST(LayoutFolders, TutorialLevelsStartWithTheHandsMoves) {
    for (const int folder : {1, 2}) {
        const FolderLoad load = LoadFolder(kLayouts, folder);
        ASSERT_TRUE(load.errors.empty()) << load.errors[0];
        const rules::StepBoard board(load.steps[0]);
        std::vector<std::string> problems;
        const std::vector<ScriptedMove> script = TutorialScript(folder, load.steps[0], board, problems);
        EXPECT_TRUE(problems.empty()) << problems[0];
        ASSERT_EQ(script.size(), 2u);

        std::ostringstream out;
        FolderCheckOptions options;
        options.layoutsRoot = kLayouts;
        const FolderCheck check = CheckFolder(folder, options, out);
        ASSERT_EQ(check.status, CheckStatus::PROVEN) << out.str();
        const std::vector<LineEntry>& line = check.result.line;
        ASSERT_GE(line.size(), 2u);
        EXPECT_TRUE(line[0].scripted);
        // Folder 1 opens with a drop from column 0 and then drops again; folder 2 drops from
        // column 1 and then deals.
        EXPECT_EQ(line[0].move.column, folder == 1 ? 0 : 1);
        EXPECT_EQ(line[1].move.kind, folder == 1 ? MoveKind::DROP : MoveKind::DEAL);
    }
}

TEST(LayoutFolders, TutorialRefusesAFirstLinkOnASingleTile) {
    const LayoutParse parse = ParseLayout(R"(
linkgroup g
  group a row 1 at 0 0
  group b row 3 at 0 2
  link a.0 b.1
)",
                                          "Step0.txt");
    ASSERT_TRUE(parse.Ok());
    const rules::StepBoard board(parse.layout);
    std::vector<std::string> problems;
    TutorialScript(1, parse.layout, board, problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("'a'"), std::string::npos) << problems[0];
    // The vector is not cleared between the calls, so a size still at 1 means this call added
    // nothing.
    TutorialScript(3, parse.layout, board, problems);
    EXPECT_EQ(problems.size(), 1u);  // level 3 has no tutorial
}

// The table gives folder 16 three steps, so Step0 to Step2 are expected: with only Step0 and Step3
// written, two are missing and one is extra.
TEST(LayoutFolders, MissingAndExtraStepFilesAreBadInput) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("layoutcheck_folders_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root / "16");
    {
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // LoadFolder reads it.
        std::ofstream(root / "16" / "Step0.txt") << "linkgroup g\n group a row 3 at 0 0\n";
        std::ofstream(root / "16" / "Step3.txt") << "linkgroup g\n group a row 3 at 0 0\n";
    }
    const FolderLoad load = LoadFolder(root, 16);
    std::string all;
    for (const std::string& error : load.errors) {
        all += error + "\n";
    }
    EXPECT_NE(all.find("Step1.txt"), std::string::npos) << all;
    EXPECT_NE(all.find("Step2.txt"), std::string::npos) << all;
    EXPECT_NE(all.find("Step3.txt: not a step"), std::string::npos) << all;

    std::ostringstream out;
    FolderCheckOptions options;
    options.layoutsRoot = root;
    EXPECT_EQ(CheckFolder(16, options, out).status, CheckStatus::BAD_INPUT);
    EXPECT_EQ(CheckFolder(5, options, out).status, CheckStatus::BAD_INPUT);  // no folder 5 there
    // The checks above are all EXPECT, so a failed one still reaches this cleanup.
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace layoutcheck
