// playsim: plays every layout folder with simulated players and prints the difficulty ramp.
//
//   playsim [--layouts DIR] [--games N] [--seed S] [--nodes N] [--bands] FOLDER ... | --all
//   playsim --templates [--content DIR] ...
//
// --no-proofs skips the search behind "lost after three drops" (the column then counts only the
// games stuck before their third drop and those with a tile group that can no longer be filled).
//
// Each folder is played on its level's queue, with the deck's deals and covering, by a random
// player and a panel of careful styles (Players.h), N games each. One line a folder: the win
// rates, the panel's median, the share of random games that three drops leave provably lost,
// each player's median longest run of taps on the box with no drop possible (random first, then
// the careful styles in the table's order), and the share of the queue the careful player deals.
// Colour traps (ColourTraps.h) are listed under the table.
//
// Exit 0 when no folder has a colour trap (and, with --bands, every folder keeps its band), 1
// otherwise, 2 on bad input.

#include "ColourTraps.h"
#include "Ramp.h"
#include "Simulation.h"

#include "FolderCheck.h"
#include "Rules/StepBoard.h"

#include "ToolArgs.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#ifndef PLAYSIM_LAYOUTS_DIR
#define PLAYSIM_LAYOUTS_DIR "tools/layouts"
#endif
#ifndef PLAYSIM_CONTENT_DIR
#define PLAYSIM_CONTENT_DIR "content"
#endif

namespace {

// Folders played at once.
constexpr unsigned kThreads = 4;

}  // namespace

int main(int argc, char** argv) {
    using namespace playsim;
    using toolargs::ReadNumber;
    toolargs::ToolArgs args(
        "playsim",
        "usage: playsim [--layouts DIR | --templates [--content DIR]] [--games N] [--seed S] [--nodes N]\n"
        "               [--bands] [--no-proofs] FOLDER ... | --all\n",
        argc, argv);
    std::filesystem::path layouts = PLAYSIM_LAYOUTS_DIR;
    std::filesystem::path content = PLAYSIM_CONTENT_DIR;
    bool templates = false;
    bool all = false;
    bool bands = false;
    SimulationOptions options;
    std::vector<int> folders;
    for (std::string arg; args.Next(arg);) {
        if (arg == "--all") {
            all = true;
        } else if (arg == "--templates") {
            templates = true;
        } else if (arg == "--no-proofs") {
            options.proofs = false;
        } else if (arg == "--bands") {
            bands = true;
        } else if (arg == "--layouts" || arg == "--content" || arg == "--games" || arg == "--seed" ||
                   arg == "--nodes") {
            std::string value;
            if (!args.Value(value)) {
                return toolargs::kBadInput;
            }
            long long number = 0;
            if (arg == "--layouts") {
                layouts = value;
            } else if (arg == "--content") {
                content = value;
            } else if (!ReadNumber(value, number) || number < (arg == "--seed" ? 0 : 1) || number > 100'000'000) {
                return args.Usage(arg + " needs a whole number, not '" + value + "'");
            } else if (arg == "--games") {
                options.games = static_cast<int>(number);
            } else if (arg == "--seed") {
                options.seed = static_cast<std::uint64_t>(number);
            } else {
                options.proofNodes = number;
            }
        } else {
            const int folder = layoutcheck::FolderNamed(arg);
            if (folder == 0) {
                return args.Usage("unknown flag or folder '" + arg + "' (folders are " + layoutcheck::FolderRange() +
                                  ")");
            }
            folders.push_back(folder);
        }
    }
    if (all) {
        for (const layoutcheck::DesignEntry& design : layoutcheck::AllDesigns()) {
            folders.push_back(design.folder);
        }
    }
    if (folders.empty()) {
        return args.Usage("name a folder or --all");
    }

    std::printf("%d games a player and folder, seed %llu\n", options.games,
                static_cast<unsigned long long>(options.seed));
    std::printf("folder  levels       steps groups linked hubs  random");
    for (const PlayerKind kind : kCarefulStyles) {
        std::printf(" %7s", PlayerName(kind));
    }
    std::printf("  median lost3  dead runs  queue\n");
    bool badInput = false;
    std::vector<std::string> problems;
    std::map<int, FolderShape> shapes;

    // Every folder loaded first; then the games, a few folders at a time; then the table in order.
    struct FolderRun {
        int folder = 0;
        layoutcheck::FolderLoad load;
        std::vector<rules::StepBoard> boards;
        std::vector<layoutcheck::ScriptedMove> script;
        std::vector<std::string> tutorialProblems;
        FolderFigures figures;
    };
    std::vector<FolderRun> runs;
    for (const int folder : folders) {
        FolderRun run;
        run.folder = folder;
        run.load =
            templates ? layoutcheck::LoadFolderTemplates(content, folder) : layoutcheck::LoadFolder(layouts, folder);
        if (!run.load.errors.empty()) {
            for (const std::string& error : run.load.errors) {
                std::cerr << "playsim: " << error << "\n";
            }
            badInput = true;
            continue;
        }
        for (const rules::StepLayout& step : run.load.steps) {
            run.boards.emplace_back(step);
        }
        run.script = layoutcheck::TutorialScript(folder, run.load.steps[0], run.boards[0], run.tutorialProblems);
        runs.push_back(std::move(run));
    }
    std::atomic<size_t> next{0};
    const auto work = [&]() {
        for (size_t index = next++; index < runs.size(); index = next++) {
            FolderRun& run = runs[index];
            const rules::Level level(run.boards, run.load.queue);
            run.figures = SimulateFolder(run.folder, level, run.script, options);
        }
    };
    std::vector<std::thread> workers;
    const unsigned threads = std::max(1u, std::min(kThreads, static_cast<unsigned>(runs.size())));
    for (unsigned i = 1; i < threads; ++i) {
        workers.emplace_back(work);
    }
    work();
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (const FolderRun& run : runs) {
        const int folder = run.folder;
        const FolderFigures& figures = run.figures;
        const FolderShape shape = ShapeOf(run.load.steps);
        shapes[folder] = shape;
        std::printf("%6d  %-12s %5d %6d %6d %4d  %5.1f%%", folder, LevelsOf(folder).c_str(), shape.steps,
                    shape.tileGroups, shape.linkedTiles, shape.hubs, figures.WinRate(PlayerKind::RANDOM) * 100.0);
        for (const PlayerKind kind : kCarefulStyles) {
            std::printf(" %6.1f%%", figures.WinRate(kind) * 100.0);
        }
        std::printf("  %5.1f%% %4.1f%% ", figures.PanelWinRate() * 100.0, figures.LostAfterThreeRate() * 100.0);
        std::string deadRuns;
        for (const PlayerKind kind : kAllPlayers) {
            deadRuns += (deadRuns.empty() ? " " : "/") + std::to_string(figures.Of(kind).medianDeadRun);
        }
        std::printf(" %-10s %3.0f%%\n", deadRuns.c_str(), figures.Of(PlayerKind::CAREFUL).queueShare * 100.0);
        for (const std::string& problem : run.tutorialProblems) {
            problems.push_back(problem);
        }
        for (const std::string& trap : FindColourTraps(run.load.steps, run.load.queue)) {
            problems.push_back("colour trap: " + trap);
        }
        if (bands) {
            for (const std::string& problem : BandProblems(folder, figures)) {
                problems.push_back(problem);
            }
            for (const std::string& problem : OrientationProblems(folder, run.load.steps, run.load.queue)) {
                problems.push_back(problem);
            }
        }
        if (figures.unprovedAfterThree > 0) {
            std::printf("        (%d games after three drops not proven either way within %lld states)\n",
                        figures.unprovedAfterThree, static_cast<long long>(options.proofNodes));
        }
    }
    if (bands && all) {
        for (const std::string& problem : RampProblems(shapes)) {
            problems.push_back(problem);
        }
        std::map<int, std::vector<rules::StepLayout>> steps;
        for (const FolderRun& run : runs) {
            steps[run.folder] = run.load.steps;
        }
        for (const std::string& problem : ShortGroupProblems(steps)) {
            problems.push_back(problem);
        }
    }
    for (const std::string& problem : problems) {
        std::printf("%s\n", problem.c_str());
    }
    if (badInput) {
        return 2;
    }
    return problems.empty() ? 0 : 1;
}
