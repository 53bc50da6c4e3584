// Peak resident memory of the game playing a level in its window, against
// an empty SDL2 + GL 3.3 window on the same driver; each in a fresh process
// of this program. Needs a display (xvfb-run works).
//
//   memory [--level N]

#include <cstring>

#include "GameTypes.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "WindowBench.h"
#include "engine/runtime/Runtime.h"

namespace {

// Frames into the level: the deal, a few seconds of play.
constexpr int kLevelFrames = 600;

int Level(const int level) {
    hl::RuntimeSettings settings;
    settings.windowed = true;
    settings.size = {405, 720};
    settings.vsync = false;
    settings.fixedStep = 1.0f / 60.0f;
    hl::Runtime runtime(settings);
    RegisterGameTypes();
    LevelDatabase::SetCurrentLevel(level);
    runtime.GetEngine().LoadSceneNow("Loading");
    for (int waited = 0; DataState::GameState != GameState::IN_GAME; ++waited) {
        if (waited > 60 * 60) {
            std::fprintf(stderr, "memory: level %d did not start\n", level);
            return 1;
        }
        runtime.Frame();
    }
    runtime.RunFrames(kLevelFrames);
    std::printf("%.1f\n", bench::PeakRssMiB());
    return 0;
}

int Empty() {
    bench::EmptyWindow window;
    for (int i = 0; i < 60; ++i) {
        window.Frame();
    }
    hl::gl::Finish();
    std::printf("%.1f\n", bench::PeakRssMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        return std::strcmp(argv[2], "level") == 0 ? Level(std::atoi(argv[3])) : Empty();
    }
    int level = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            level = std::max(1, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: memory [--level N]\n");
            return 2;
        }
    }
    const std::string game = bench::RunChild({"--child", "level", std::to_string(level)});
    const std::string empty = bench::RunChild({"--child", "empty", "0"});
    if (game.empty() || empty.empty()) {
        std::fprintf(stderr, "memory: a run failed\n");
        return 1;
    }
    const double gameMiB = std::atof(game.c_str());
    const double emptyMiB = std::atof(empty.c_str());
    std::printf("memory: level %d peak %.1f MiB, empty window %.1f MiB, above it %.1f MiB\n", level, gameMiB,
                emptyMiB, gameMiB - emptyMiB);
    return 0;
}
