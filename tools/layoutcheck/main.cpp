// layoutcheck: proves the authored step layouts of a folder winnable from its level's queue.
//
//   layoutcheck [--layouts DIR] [--nodes N] FOLDER ...
//   layoutcheck [--layouts DIR] [--nodes N] --all
//   layoutcheck --templates [--content DIR] [--nodes N] FOLDER ... | --all
//
// With --templates the checker reads the game's step templates (Prefabs/Levels/FOLDER/StepN.json
// under the content folder) instead of the authored layouts, so it proves what the game loads.
//
// Exit 0 when every step of every folder checked is proven winnable, 1 when one is not, 2 on
// bad input (unknown flag or folder, unreadable or broken layout).

#include "FolderCheck.h"

#include "ToolArgs.h"

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#ifndef LAYOUTCHECK_LAYOUTS_DIR
#define LAYOUTCHECK_LAYOUTS_DIR "tools/layouts"
#endif
#ifndef LAYOUTCHECK_CONTENT_DIR
#define LAYOUTCHECK_CONTENT_DIR "content"
#endif

static_assert(static_cast<int>(layoutcheck::CheckStatus::BAD_INPUT) == toolargs::kBadInput);

int main(int argc, char** argv) {
    using namespace layoutcheck;
    using toolargs::ReadNumber;
    toolargs::ToolArgs args("layoutcheck",
                            "usage: layoutcheck [--layouts DIR] [--nodes N] FOLDER ... | --all\n"
                            "       layoutcheck --templates [--content DIR] [--nodes N] FOLDER ... | --all\n",
                            argc, argv);
    FolderCheckOptions options;
    options.layoutsRoot = LAYOUTCHECK_LAYOUTS_DIR;
    bool all = false;
    bool templates = false;
    std::filesystem::path contentRoot = LAYOUTCHECK_CONTENT_DIR;
    std::vector<int> folders;
    for (std::string arg; args.Next(arg);) {
        if (arg == "--all") {
            all = true;
        } else if (arg == "--templates") {
            templates = true;
        } else if (arg == "--layouts" || arg == "--nodes" || arg == "--content") {
            std::string value;
            if (!args.Value(value)) {
                return toolargs::kBadInput;
            }
            long long number = 0;
            if (arg == "--layouts") {
                options.layoutsRoot = value;
            } else if (arg == "--content") {
                contentRoot = value;
                templates = true;
            } else if (ReadNumber(value, number) && number > 0) {
                options.solver.nodeLimit = number;
            } else {
                return args.Usage("--nodes needs a positive number, not '" + value + "'");
            }
        } else {
            const int folder = FolderNamed(arg);
            if (folder == 0) {
                return args.Usage("unknown folder or flag '" + arg + "' (folders are " + FolderRange() + ")");
            }
            folders.push_back(folder);
        }
    }
    if (all == !folders.empty()) {
        return args.Usage(all ? "give either --all or folder numbers" : "no folder given");
    }
    if (templates) {
        options.contentRoot = contentRoot;
    }
    bool badInput = false;
    if (all) {
        std::vector<std::string> errors;
        folders = templates ? TemplateFolders(contentRoot, errors) : AuthoredFolders(options.layoutsRoot, errors);
        for (const std::string& error : errors) {
            std::cout << error << "\n";
        }
        badInput = !errors.empty();
    }
    bool notProven = false;
    for (const int folder : folders) {
        const FolderCheck check = CheckFolder(folder, options, std::cout);
        badInput = badInput || check.status == CheckStatus::BAD_INPUT;
        notProven = notProven || check.status == CheckStatus::NOT_PROVEN;
    }
    if (all) {
        std::string missing;
        for (const DesignEntry& design : AllDesigns()) {
            if (std::find(folders.begin(), folders.end(), design.folder) == folders.end()) {
                missing += " " + std::to_string(design.folder);
            }
        }
        if (!missing.empty()) {
            std::cout << "not authored yet:" << missing << "\n";
        }
    }
    if (badInput) {
        return static_cast<int>(CheckStatus::BAD_INPUT);
    }
    return static_cast<int>(notProven ? CheckStatus::NOT_PROVEN : CheckStatus::PROVEN);
}
