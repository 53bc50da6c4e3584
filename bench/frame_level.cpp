// A real level's frame (game, draw and swap) against an empty clear-and-swap
// frame in the same window (through the world's multisampled target), timed in turns:
// the median wall time, and the CPU time of all threads (the software
// rasteriser's included) per frame. Needs a display (xvfb-run works).
//
//   frame_level [--level N] [--frames N]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "engine/backend/gl/GlFunctions.h"
#include "support/EmptyWindow.h"
#include "support/GameWindow.h"
#include "support/Measure.h"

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
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::UnpacedGameWindow(), "frame_level");
    bench::StartLevel(*runtime, level, "frame_level");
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
