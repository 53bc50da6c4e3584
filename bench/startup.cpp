// Milliseconds from process start to the first presented frame of the game
// (save opened, services, window, renderer, start scene, one frame shown),
// against an empty SDL2 + GL window's first frame; the median of several
// fresh processes each. Needs a display (xvfb-run works).
//
//   startup [--runs N] [--steps]     --steps: each step's time-stamp, one run

#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/platform/HapticsSdl.h"
#include "engine/backend/platform/NotificationsSqlite.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/platform/AnalyticsJsonLines.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Runtime.h"
#include "support/EmptyWindow.h"
#include "support/GameWindow.h"
#include "support/Measure.h"

namespace {

namespace fs = std::filesystem;

long long g_spawned = 0;  // the parent's clock when it started this process
bool g_steps = false;

double SinceSpawn() { return static_cast<double>(bench::SteadyNow() - g_spawned) * 1e-6; }

void Step(const char* what) {
    if (g_steps) {
        std::fprintf(stderr, "%8.1f ms  %s\n", SinceSpawn(), what);
    }
}

// The game's start: what main() and PlayInWindow() do up to the first frame.
int GameFirstFrame(const fs::path& folder) {
    Step("main");
    const auto database = hl::OpenSaveDatabase(folder, std::cerr);
    hl::SetStore(std::make_unique<hl::SqliteKeyValueStore>(database));
    hl::SetNotifications(std::make_unique<hl::SqliteNotifications>(database, std::cerr));
    Step("save opened");
    hl::SetAnalytics(std::make_unique<hl::JsonLinesAnalytics>(folder));
    hl::SetHaptics(std::make_unique<hl::SdlControllerHaptics>());
    Step("services");
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::PacedGameWindow(), "startup");
    Step("runtime (window, renderer)");
    runtime->GetEngine().LoadSceneNow("Loading");
    Step("start scene loaded");
    runtime->Frame();
    hl::gl::Finish();
    Step("first frame shown");
    std::printf("%.2f\n", SinceSpawn());
    return 0;
}

int EmptyFirstFrame() {
    bench::EmptyWindow window(405, 720, false, false);
    window.Frame();
    hl::gl::Finish();
    std::printf("%.2f\n", SinceSpawn());
    return 0;
}

double MedianOfRuns(const std::string& kind, const fs::path& folder, const int runs) {
    std::vector<double> samples;
    for (int i = 0; i < runs; ++i) {
        const std::string out = bench::RunChild({"--child", kind, std::to_string(bench::SteadyNow()), folder.string()});
        if (out.empty()) {
            std::fprintf(stderr, "startup: the %s run failed\n", kind.c_str());
            std::exit(1);
        }
        samples.push_back(std::atof(out.c_str()));
    }
    return bench::Median(samples);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        g_spawned = std::atoll(argv[3]);
        return std::strcmp(argv[2], "game") == 0 ? GameFirstFrame(argv[4]) : EmptyFirstFrame();
    }
    int runs = 9;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--steps") == 0) {
            g_steps = true;
        } else {
            std::fprintf(stderr, "usage: startup [--runs N] [--steps]\n");
            return 2;
        }
    }
    const fs::path folder = fs::temp_directory_path() / ("huelink-startup-" + std::to_string(getpid()));
    fs::create_directories(folder);
    if (g_steps) {
        g_spawned = bench::SteadyNow();
        const int status = GameFirstFrame(folder);
        fs::remove_all(folder);
        return status;
    }
    // Turns: the machine is shared, so neither side gets the quiet minutes.
    std::vector<double> game;
    std::vector<double> empty;
    for (int i = 0; i < runs; ++i) {
        empty.push_back(MedianOfRuns("empty", folder, 1));
        game.push_back(MedianOfRuns("game", folder, 1));
    }
    fs::remove_all(folder);
    std::printf("startup: first frame %.0f ms, empty window %.0f ms (median of %d)\n", bench::Median(game),
                bench::Median(empty), runs);
    return 0;
}
