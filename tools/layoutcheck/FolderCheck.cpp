/*
 * Loads one layout folder, either from its text files or from the game's step templates, and
 * proves that the level can be won. Both loaders fetch the design first, since it gives the queue
 * and the number of steps, then gather layouts and errors in a FolderLoad. CheckFolder goes on
 * only when there are no errors: it builds a board per step, has the solver search from the
 * tutorial's moves, replays the line found and prints it. The listing functions find the folders
 * on disk that have a design.
 */
#include "FolderCheck.h"

#include "LayoutParser.h"
#include "StepTemplateReader.h"

#include "Board/BoardController.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace layoutcheck {

using namespace huelink;

namespace {

std::string StepFileName(const int step, const std::string& extension) {
    return "Step" + std::to_string(step) + extension;
}

bool ReadFolderNumber(const std::string& name, int& folder) {
    const auto [ptr, ec] = std::from_chars(name.data(), name.data() + name.size(), folder);
    return ec == std::errc() && ptr == name.data() + name.size();
}

// A drop looks up its block group by the entry's queue index, which must lie inside the level's
// queue, and its tile group on the board of the entry's own step.
std::string DescribeMove(const rules::Level& level, const LineEntry& entry) {
    if (entry.move.kind == MoveKind::DEAL) {
        return entry.scripted ? "deal (tutorial)" : "deal";
    }
    const rules::StepBoard& board = level.Step(entry.step);
    std::string text = "drop col " + std::to_string(entry.move.column) + " (" +
                       BlockGroupNotation(level.Queue()[static_cast<size_t>(entry.queueIndex)]) + ") on " +
                       board.TileGroupName(entry.move.tileGroup);
    const rules::Placement& placement = entry.move.placement;
    // Blocks are named only when fewer than three are placed. They are sorted because blockOfTile
    // runs in tile order: tiles taking blocks 2 and 0 print as "with blocks 0-2".
    if (placement.tileCount < 3) {
        std::vector<int> blocks(placement.blockOfTile.begin(), placement.blockOfTile.begin() + placement.tileCount);
        std::sort(blocks.begin(), blocks.end());
        text += placement.tileCount == 1 ? " with block " : " with blocks ";
        for (size_t i = 0; i < blocks.size(); ++i) {
            text += (i > 0 ? "-" : "") + std::to_string(blocks[i]);
        }
    }
    if (entry.scripted) {
        text += " (tutorial)";
    }
    if (entry.dealtAgain) {
        text += ", deck empty: deal";
    }
    return text;
}

// Step 0 opens with a deal that is not read from the line, so its first move follows after "; ".
// Later steps start with a bare heading, and firstOfStep keeps the separator off their first move.
void PrintLine(const rules::Level& level, const SolveResult& result, std::ostream& out) {
    int step = 0;
    std::string current = "  step 0: deal";
    bool firstOfStep = false;
    for (const LineEntry& entry : result.line) {
        if (entry.step != step) {
            out << current << "\n";
            step = entry.step;
            current = "  step " + std::to_string(step) + ": ";
            firstOfStep = true;
        }
        const std::string move = DescribeMove(level, entry);
        if (!firstOfStep) {
            // The 2 counts the "; " to be added. With 70 characters waiting, a move of 28 still
            // fits the limit of 100, while one of 29 starts a new row, indented to stand under the
            // moves of a one-digit step.
            if (current.size() + move.size() + 2 > 100) {
                out << current << ";\n";
                current = "          ";
            } else {
                current += "; ";
            }
        }
        current += move;
        firstOfStep = false;
    }
    // The loop prints a step only when the next one begins, so the last row is still waiting here.
    out << current << "\n";
}

// Rounds to the nearest whole number by adding half of the divisor: 2 of 3 gives (200 + 1) / 3 =
// 67. A whole of 0 gives 0 instead of a division by zero.
int Percent(const int part, const int whole) { return whole > 0 ? (part * 100 + whole / 2) / whole : 0; }

// The design that plays a folder, and its queue; false, with the error, when the table has none.
bool LoadDesign(const int folder, FolderLoad& load) {
    load.design = FindDesign(folder);
    if (load.design == nullptr) {
        load.errors.push_back("folder " + std::to_string(folder) + ": no level plays it (folders are " + FolderRange() +
                              ")");
        return false;
    }
    const QueueParse queue = ParseQueue(load.design->queue);
    // Both tests are needed: an empty or short text parses without an error, and only the count
    // shows that groups are absent.
    if (!queue.error.empty() || static_cast<int>(queue.groups.size()) != load.design->groupCount) {
        load.errors.push_back("folder " + std::to_string(folder) + ": the design table's queue is broken: " +
                              (queue.error.empty() ? "wrong length" : queue.error));
        return false;
    }
    load.queue = queue.groups;
    return true;
}

// An error for every entry of a step folder that is no step of the design, named as under `shown`.
void ReportStrayFiles(const std::filesystem::path& directory, const std::filesystem::path& shown,
                      const std::string& extension, const std::string& stepsNote, FolderLoad& load) {
    const int stepCount = load.design->stepCount;
    std::error_code error;
    // With the error code, a directory that cannot be opened gives an empty range rather than an
    // exception, so nothing is reported for it here.
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(directory, error)) {
        const std::string name = entry.path().filename().string();
        bool known = false;
        for (int step = 0; step < stepCount; ++step) {
            // For a design of 2 steps, Step0 and Step1 are known and Step2 is reported. The whole
            // name must match, so notes and subdirectories count as strays too.
            known = known || name == StepFileName(step, extension);
        }
        if (!known) {
            load.errors.push_back((shown / name).string() + ": not a step of this level (it has " +
                                  std::to_string(stepCount) + " steps" + stepsNote + ")");
        }
    }
}

}  // namespace

FolderLoad LoadFolder(const std::filesystem::path& layoutsRoot, const int folder) {
    FolderLoad load;
    if (!LoadDesign(folder, load)) {
        return load;
    }
    const std::filesystem::path directory = layoutsRoot / std::to_string(folder);
    std::error_code error;
    if (!std::filesystem::is_directory(directory, error)) {
        load.errors.push_back(directory.string() + ": no such layout folder");
        return load;
    }
    // Parsing goes on after a bad step, so one run shows the errors of all steps. The layout is
    // stored even then, to keep steps[n] the layout of step n; callers must look at `errors`
    // before they use it.
    for (int step = 0; step < load.design->stepCount; ++step) {
        const LayoutParse parse = LoadLayoutFile(directory / StepFileName(step, ".txt"));
        for (const ParseError& parseError : parse.errors) {
            load.errors.push_back(parseError.Text());
        }
        load.steps.push_back(parse.layout);
    }
    ReportStrayFiles(directory, directory, ".txt", ", Step0.txt to " + StepFileName(load.design->stepCount - 1, ".txt"),
                     load);
    return load;
}

FolderLoad LoadFolderTemplates(const std::filesystem::path& contentRoot, const int folder) {
    FolderLoad load;
    if (!LoadDesign(folder, load)) {
        return load;
    }
    HeldGroupGeometry held;
    if (!ReadHeldGroupGeometry(contentRoot, held, load.errors)) {
        return load;
    }
    // The folder is taken as the parent of step 0's path, so GetStepPath alone decides where
    // templates lie.
    const std::filesystem::path folderPath =
        std::filesystem::path(BoardController::GetStepPath(folder, 0)).parent_path();
    for (int step = 0; step < load.design->stepCount; ++step) {
        const std::string path = BoardController::GetStepPath(folder, step);
        std::vector<std::string> errors;
        rules::StepLayout layout = ReadStepTemplate(contentRoot, path, held, errors);
        // A template with reading errors is not validated, as an incomplete layout could add
        // problems that merely follow from them.
        if (errors.empty()) {
            for (const rules::LayoutProblem& problem : rules::ValidateLayout(layout)) {
                errors.push_back(layout.source + ": " + problem.message);
            }
        }
        load.errors.insert(load.errors.end(), errors.begin(), errors.end());
        load.steps.push_back(layout);
    }
    ReportStrayFiles(contentRoot / folderPath, folderPath, ".json", "", load);
    return load;
}

// The script is empty for folders without a tutorial, and also when no link is found; only
// `problems` tells the two apart. A group that is too small adds a problem but the script is still
// returned, so callers test `problems` first.
std::vector<ScriptedMove> TutorialScript(const int folder, const rules::StepLayout& firstStep,
                                         const rules::StepBoard& board, std::vector<std::string>& problems) {
    if (folder != 1 && folder != 2) {
        return {};
    }
    int linkGroup = 0;
    int link = 0;
    if (!rules::FindFirstLink(firstStep, linkGroup, link)) {
        problems.push_back(firstStep.source + ": the tutorial needs a link in the first step");
        return {};
    }
    const rules::LayoutLink& first =
        firstStep.linkGroups[static_cast<size_t>(linkGroup)].links[static_cast<size_t>(link)];
    // The link numbers its tile groups within its link group, while moves use the board's own
    // numbering, hence the translation.
    const int group1 = board.TileGroupIndex(linkGroup, first.tileGroup1);
    const int group2 = board.TileGroupIndex(linkGroup, first.tileGroup2);
    for (const int group : {group1, group2}) {
        if (board.TileGroupTileCount(group) < 2) {
            problems.push_back(firstStep.source + ": tile group '" + board.TileGroupName(group) +
                               "' of the first link needs at least two tiles for the tutorial's hand");
        }
    }
    if (folder == 1) {
        // Column 0's group onto the group of tile1, then column 1's onto the group of tile2.
        return {ScriptedMove{false, 0, group1}, ScriptedMove{false, 1, group2}};
    }
    // Column 1's group onto the group of tile1, then a tap on the box.
    return {ScriptedMove{false, 1, group1}, ScriptedMove{true, 0, 0}};
}

FolderCheck CheckFolder(const int folder, const FolderCheckOptions& options, std::ostream& out) {
    // Starts as BAD_INPUT, so the return after load errors sets no status.
    FolderCheck check;
    const bool templates = !options.contentRoot.empty();
    const FolderLoad load =
        templates ? LoadFolderTemplates(options.contentRoot, folder) : LoadFolder(options.layoutsRoot, folder);
    if (!load.errors.empty()) {
        for (const std::string& error : load.errors) {
            out << error << "\n";
        }
        return check;
    }
    std::vector<rules::StepBoard> boards;
    for (const rules::StepLayout& step : load.steps) {
        boards.emplace_back(step);
    }
    const rules::Level level(boards, load.queue);
    out << (templates ? "step templates of folder " : "folder ") << folder << " (loop level " << load.design->loopLevel
        << ", " << load.design->pass << "): " << load.design->stepCount
        << (load.design->stepCount == 1 ? " step" : " steps") << ", " << level.RemainingDrops(level.Start())
        << " tile groups, queue of " << load.queue.size() << " groups\n";

    std::vector<std::string> problems;
    const std::vector<ScriptedMove> script = TutorialScript(folder, load.steps[0], boards[0], problems);
    if (!problems.empty()) {
        for (const std::string& problem : problems) {
            out << problem << "\n";
        }
        check.status = CheckStatus::NOT_PROVEN;
        return check;
    }
    Solver solver(level, options.solver);
    check.result = solver.Solve(script);
    const SolveResult& result = check.result;
    if (!result.won) {
        out << "  NOT PROVEN: " << result.failure << (script.empty() ? "" : " (after the tutorial's moves)") << "\n";
        check.status = CheckStatus::NOT_PROVEN;
        return check;
    }
    std::string reason;
    // The solver's line counts as proof only once ReplayLine has confirmed it against the same
    // level.
    if (!ReplayLine(level, result.line, reason)) {
        out << "  NOT PROVEN: the line found does not replay: " << reason << "\n";
        check.status = CheckStatus::NOT_PROVEN;
        return check;
    }
    PrintLine(level, result, out);
    const int queueSize = static_cast<int>(load.queue.size());
    out << "  proven winnable" << (result.minimal ? "" : " (the node limit cut a round short: fewer deals may do)")
        << ": " << result.deals << (result.deals == 1 ? " deal, " : " deals, ") << result.groupsDealt << " of "
        << queueSize << " groups dealt (" << Percent(result.groupsDealt, queueSize) << "% of the queue), "
        << result.groupsDropped << " dropped, " << result.nodes << " states searched\n";
    check.status = CheckStatus::PROVEN;
    return check;
}

// Templates lie in folders numbered like those of the text layouts, so the same scan serves both.
std::vector<int> TemplateFolders(const std::filesystem::path& contentRoot, std::vector<std::string>& errors) {
    return AuthoredFolders(contentRoot / "Prefabs" / "Levels", errors);
}

std::vector<int> AuthoredFolders(const std::filesystem::path& layoutsRoot, std::vector<std::string>& errors) {
    std::vector<int> folders;
    std::error_code error;
    if (!std::filesystem::is_directory(layoutsRoot, error)) {
        errors.push_back(layoutsRoot.string() + ": no such layouts directory");
        return folders;
    }
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(layoutsRoot, error)) {
        const std::string name = entry.path().filename().string();
        int folder = 0;
        if (!entry.is_directory()) {
            continue;  // notes beside the folders
        }
        // A number alone is not enough: without a design there is no queue to check the folder
        // with.
        if (!ReadFolderNumber(name, folder) || FindDesign(folder) == nullptr) {
            errors.push_back(entry.path().string() + ": not a layout folder (folders are named " + FolderRange() + ")");
            continue;
        }
        folders.push_back(folder);
    }
    // Directory iteration has no set order. Sorting numbers also puts 2 before 10, which sorting
    // names would not.
    std::sort(folders.begin(), folders.end());
    return folders;
}

}  // namespace layoutcheck
