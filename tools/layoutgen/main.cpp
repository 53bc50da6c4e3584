// layoutgen: builds the step templates of the game from the authored step layouts.
//
//   layoutgen [--layouts DIR] [--content DIR] [--check] FOLDER ... | --all
//
// Writes CONTENT/Prefabs/Levels/FOLDER/StepN.json for every step of each folder, built from the
// board pieces under CONTENT/Prefabs/Board. With --check nothing is written: the run fails when
// a committed template differs from what the layouts give. Exit 0 on success, 1 when --check
// finds a difference, 2 on bad input.

#include "JsonWriter.h"
#include "Pieces.h"
#include "StepTemplate.h"

#include "DesignTable.h"
#include "FolderCheck.h"
#include "Rules/Layout.h"
#include "ToolArgs.h"

#include "Board/BoardController.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#ifndef LAYOUTGEN_LAYOUTS_DIR
// Used when the build sets no folder. The path is relative, so it then depends on the directory
// the tool is run from.
#define LAYOUTGEN_LAYOUTS_DIR "tools/layouts"
#endif
#ifndef LAYOUTGEN_CONTENT_DIR
#define LAYOUTGEN_CONTENT_DIR "content"
#endif

namespace {

using namespace huelink;

constexpr int kOk = 0;
// The third exit code, for bad input, is toolargs::kBadInput.
constexpr int kDiffers = 1;

// A missing file and an empty one both give an empty string; `found` tells them apart.
std::string ReadFile(const std::filesystem::path& path, bool& found) {
    std::ifstream file(path);
    found = static_cast<bool>(file);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

// Arguments are read in full before any file is touched. Each step then goes through load,
// validate, build and compare, and is written only if its text changed. Problems gather in
// `errors` and are printed together at the end, where they decide the exit code.
int main(int argc, char** argv) {
    std::filesystem::path layoutsRoot = LAYOUTGEN_LAYOUTS_DIR;
    std::filesystem::path contentRoot = LAYOUTGEN_CONTENT_DIR;
    bool check = false;
    bool all = false;
    std::vector<int> folders;
    toolargs::ToolArgs args(
        "layoutgen", "usage: layoutgen [--layouts DIR] [--content DIR] [--check] FOLDER ... | --all\n", argc, argv);
    std::string arg;
    while (args.Next(arg)) {
        if (arg == "--all") {
            all = true;
        } else if (arg == "--check") {
            check = true;
        } else if (arg == "--layouts" || arg == "--content") {
            std::string value;
            if (!args.Value(value)) {
                return toolargs::kBadInput;
            }
            (arg == "--layouts" ? layoutsRoot : contentRoot) = value;
        } else {
            // FolderNamed gives 0 for text that names no folder, which also catches misspelt
            // flags.
            const int folder = layoutcheck::FolderNamed(arg);
            if (folder == 0) {
                return args.Usage("unknown folder or flag '" + arg + "' (folders are " + layoutcheck::FolderRange() +
                                  ")");
            }
            folders.push_back(folder);
        }
    }
    // True when both were given or neither was: exactly one of --all and a folder list is allowed.
    if (all == !folders.empty()) {
        return args.Usage(all ? "give either --all or folder numbers" : "no folder given");
    }
    std::vector<std::string> errors;
    if (all) {
        folders = layoutcheck::AuthoredFolders(layoutsRoot, errors);
    }
    layoutgen::Pieces pieces;
    // The result can be ignored because each failed piece adds an error, and the loop below stops
    // before its first folder if there is one.
    layoutgen::LoadPieces(contentRoot, pieces, errors);
    const layoutgen::BoardGeometry geometry;
    bool differs = false;
    for (const int folder : folders) {
        // An error in one folder stops the folders after it, but the remaining steps of the same
        // folder are still tried. Templates written before the error stay on disk.
        if (!errors.empty()) {
            break;
        }
        const layoutcheck::FolderLoad load = layoutcheck::LoadFolder(layoutsRoot, folder);
        errors.insert(errors.end(), load.errors.begin(), load.errors.end());
        for (size_t step = 0; step < load.steps.size() && load.errors.empty(); ++step) {
            const rules::StepLayout& layout = load.steps[step];
            // The builder uses the tile group and tile numbers of links as indices without
            // checking them, so a layout with reported problems must not reach it.
            const std::vector<rules::LayoutProblem> problems = rules::ValidateLayout(layout);
            for (const rules::LayoutProblem& problem : problems) {
                errors.push_back(layout.source + ":" + std::to_string(problem.line) + ": " + problem.message);
            }
            if (!problems.empty()) {
                continue;
            }
            std::string text;
            // Building throws when a piece lacks a component that has to be filled in, such as a
            // link without a LinkController. Caught here, it becomes an error that names the
            // layout.
            try {
                text = layoutgen::WriteContentJson(
                    layoutgen::BuildStepTemplate(layout, static_cast<int>(step), pieces, geometry));
            } catch (const std::exception& error) {
                errors.push_back(layout.source + ": " + error.what());
                continue;
            }
            // The path comes from the game's own BoardController, so the tool writes where that
            // function points. Steps count from 0.
            const std::filesystem::path path =
                contentRoot / (BoardController::GetStepPath(folder, static_cast<int>(step)) + ".json");
            bool found = false;
            // Read in both modes: --check reports a difference, and a normal run uses the text to
            // skip files that are already up to date.
            const std::string committed = ReadFile(path, found);
            if (check) {
                if (!found || committed != text) {
                    std::cout << path.string() << ": " << (found ? "differs from" : "missing, not built from")
                              << " its layout " << layout.source << "; run layoutgen " << folder << "\n";
                    differs = true;
                }
                // Leaves the step here, so a --check run never gets to the writing below.
                continue;
            }
            // An unchanged file is not rewritten and keeps its modification time.
            if (found && committed == text) {
                continue;
            }
            std::filesystem::create_directories(path.parent_path());
            std::ofstream out(path);
            out << text;
            if (!out) {
                errors.push_back(path.string() + ": cannot write");
                continue;
            }
            std::cout << "wrote " << path.string() << "\n";
        }
    }
    for (const std::string& error : errors) {
        std::cerr << error << "\n";
    }
    // Errors outrank differences: a --check run that meets both returns the bad input code, since
    // not every template could be compared.
    if (!errors.empty()) {
        return toolargs::kBadInput;
    }
    return differs ? kDiffers : kOk;
}
