// A real level's frame (game, draw and swap) against an empty clear-and-swap
// frame in the same window, both on the game's renderer, timed in turns:
// the median wall time, and the CPU time of all threads (the software
// rasteriser's included) per frame. Needs a display (xvfb-run works).
//
//   frame_level [--level N] [--frames N]

#include <cstring>

#include "GameTypes.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "WindowBench.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/runtime/Runtime.h"

namespace {

// Frames after the level has started: the deal settles.
constexpr int kSettleFrames = 180;
constexpr int kTurn = 20;

}  // namespace

int main(int argc, char** argv) {
    int level = 1;
    int frames = 300;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            level = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            frames = std::max(kTurn, std::atoi(argv[++i]));
        } else {
            std::fprintf(stderr, "usage: frame_level [--level N] [--frames N]\n");
            return 2;
        }
    }
    hl::RuntimeSettings settings;
    settings.windowed = true;
    hl::UseDesktopBackend();
    settings.size = {405, 720};
    settings.vsync = false;
    settings.fixedStep = 1.0f / 60.0f;
    std::unique_ptr<hl::Runtime> runtime;
    try {
        runtime = std::make_unique<hl::Runtime>(settings);
    } catch (const hl::RuntimeError& error) {
        std::fprintf(stderr, "frame_level: %s (it needs a display; try xvfb-run)\n", error.what());
        return 1;
    }
    RegisterGameTypes();
    LevelDatabase::SetCurrentLevel(level);
    runtime->GetEngine().LoadSceneNow("Loading");
    int waited = 0;
    while (DataState::GameState != GameState::IN_GAME) {
        runtime->Frame();
        if (++waited > 60 * 60) {
            std::fprintf(stderr, "frame_level: level %d did not start\n", level);
            return 1;
        }
    }
    runtime->RunFrames(kSettleFrames);

    // The floor clears the same multisampled target the level's world is drawn into.
    const glm::ivec2 size = runtime->LastFrame().camera.viewport;
    hl::gl::MultisampleTarget world;
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    std::vector<double> levelMs;
    std::vector<double> emptyMs;
    double levelCpu = 0.0;
    double emptyCpu = 0.0;
    while (static_cast<int>(levelMs.size()) < frames) {
        double cpu = bench::CpuSeconds();
        for (int i = 0; i < kTurn; ++i) {
            const auto start = bench::Clock::now();
            runtime->Frame();
            hl::gl::Finish();
            levelMs.push_back(bench::MillisecondsSince(start));
        }
        levelCpu += bench::CpuSeconds() - cpu;
        cpu = bench::CpuSeconds();
        for (int i = 0; i < kTurn; ++i) {
            const auto start = bench::Clock::now();
            SDL_PumpEvents();
            bench::EmptyFrame(window, size, &world);
            hl::gl::Finish();
            emptyMs.push_back(bench::MillisecondsSince(start));
        }
        emptyCpu += bench::CpuSeconds() - cpu;
    }
    const double levelMedian = bench::Median(levelMs);
    const double emptyMedian = bench::Median(emptyMs);
    const double levelCpuMs = levelCpu * 1000.0 / static_cast<double>(levelMs.size());
    const double emptyCpuMs = emptyCpu * 1000.0 / static_cast<double>(emptyMs.size());
    std::printf(
        "frame_level: level %d %.2f ms, empty frame %.2f ms, ratio %.2f; CPU a frame %.2f ms against %.2f ms, "
        "ratio %.2f\n",
        level, levelMedian, emptyMedian, emptyMedian > 0.0 ? levelMedian / emptyMedian : 0.0, levelCpuMs, emptyCpuMs,
        emptyCpuMs > 0.0 ? levelCpuMs / emptyCpuMs : 0.0);
    return 0;
}
