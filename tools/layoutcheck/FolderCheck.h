#pragma once

#include "DesignTable.h"
#include "GroupNotation.h"
#include "Rules/Layout.h"
#include "Solver.h"

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace layoutcheck {

using namespace huelink;

// The exit codes of the checker.
enum class CheckStatus { PROVEN = 0, NOT_PROVEN = 1, BAD_INPUT = 2 };

// A folder's authored steps (FOLDER/Step0.txt, Step1.txt, ...) with the queue of its design.
struct FolderLoad {
    const DesignEntry* design = nullptr;
    std::vector<rules::BlockGroupData> queue;
    std::vector<rules::StepLayout> steps;
    std::vector<std::string> errors;  // bad input, each naming its file
};

FolderLoad LoadFolder(const std::filesystem::path& layoutsRoot, int folder);

// A folder's step templates as the game loads them, "Prefabs/Levels/FOLDER/StepN" under a content
// root, read back into layouts (StepTemplateReader.h), with the queue of its design.
FolderLoad LoadFolderTemplates(const std::filesystem::path& contentRoot, int folder);

// The moves that the guided tutorial makes the player play first (levels 1 and 2, which play
// folders 1 and 2), aimed at the tile groups of the first link. Problems are added when the
// first step does not fit the tutorial.
std::vector<ScriptedMove> TutorialScript(int folder, const rules::StepLayout& firstStep, const rules::StepBoard& board,
                                         std::vector<std::string>& problems);

struct FolderCheckOptions {
    std::filesystem::path layoutsRoot;
    std::filesystem::path contentRoot;  // when set, the step templates under it are checked instead

    SolverOptions solver;
};

struct FolderCheck {
    CheckStatus status = CheckStatus::BAD_INPUT;
    SolveResult result;
};

// Loads, proves and prints a folder: its winning line and the share of the queue it uses.
FolderCheck CheckFolder(int folder, const FolderCheckOptions& options, std::ostream& out);

// Folders that have a directory under the layouts root, in order; directories with other names
// go to errors.
std::vector<int> AuthoredFolders(const std::filesystem::path& layoutsRoot, std::vector<std::string>& errors);

// Folders that have step templates under "Prefabs/Levels" of a content root.
std::vector<int> TemplateFolders(const std::filesystem::path& contentRoot, std::vector<std::string>& errors);

}  // namespace layoutcheck
