// Frames of the game while the autoplay bot plays levels in the window
// (game, draw and swap: drags, deals, bursts, steps sliding in, the win),
// against empty frames (a clear through the world's multisampled target,
// its resolve and the swap) in the same window, timed in turns. Prints the
// median and the 99th percentile of both and their ratios, over the frames
// the game drew (a frame in which nothing changed is not drawn, and is
// counted apart), and the CPU time of all threads (the software
// rasteriser's included) per frame of play. Needs a display (xvfb-run works).
//
//   frame_level [--level N]... [--seed S]     levels 2, 10 and 22 unless given

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/core/Random.h"
#include "support/BotPlay.h"
#include "support/EmptyWindow.h"
#include "support/GameWindow.h"
#include "support/Measure.h"

namespace {

constexpr int kTurn = 20;

struct Samples {
    std::vector<double> drawnMs;  // frames of play the game drew
    int skipped = 0;              // frames of play it did not need to draw
    double cpuSeconds = 0.0;      // all frames of play
    std::vector<double> emptyMs;
    double emptyCpuSeconds = 0.0;
};

// `count` empty frames through the same target as the game's world.
void EmptyTurn(hl::gl::MultisampleTarget& world, Samples& samples, const int count) {
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    const double cpu = bench::CpuSeconds();
    for (int i = 0; i < count; ++i) {
        const auto start = bench::Clock::now();
        SDL_PumpEvents();
        bench::EmptyFrame(window, {width, height}, &world);
        hl::gl::Finish();
        samples.emptyMs.push_back(bench::MillisecondsSince(start));
    }
    samples.emptyCpuSeconds += bench::CpuSeconds() - cpu;
}

// Plays `level` to its end, an empty turn after each turn of play.
void PlayLevel(hl::Runtime& runtime, bench::BotPlay& bot, hl::gl::MultisampleTarget& world, const int level,
               Samples& samples) {
    bot.Launch(level);
    int inTurn = 0;
    double cpu = bench::CpuSeconds();
    bool ended = false;
    while (!ended) {
        const long drawnBefore = runtime.GetRenderer().FrameCount();
        const auto start = bench::Clock::now();
        ended = bot.Frame("frame_level");
        hl::gl::Finish();
        const double ms = bench::MillisecondsSince(start);
        if (!bot.InPlay()) {
            cpu = bench::CpuSeconds();
            continue;
        }
        if (runtime.GetRenderer().FrameCount() != drawnBefore) {
            samples.drawnMs.push_back(ms);
        } else {
            samples.skipped += 1;
        }
        if (++inTurn == kTurn || ended) {
            samples.cpuSeconds += bench::CpuSeconds() - cpu;
            EmptyTurn(world, samples, inTurn);
            inTurn = 0;
            cpu = bench::CpuSeconds();
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> levels;
    int seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--level") == 0 && i + 1 < argc) {
            levels.push_back(std::max(1, std::atoi(argv[++i])));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: frame_level [--level N]... [--seed S]\n");
            return 2;
        }
    }
    if (levels.empty()) {
        levels = {2, 10, 22};
    }
    hl::Random::SetSeed(static_cast<std::uint32_t>(seed));
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::UnpacedGameWindow(), "frame_level");
    bench::BotPlay bot(*runtime, static_cast<std::uint32_t>(seed));
    hl::gl::MultisampleTarget world;
    Samples samples;
    std::string played;
    for (const int level : levels) {
        PlayLevel(*runtime, bot, world, level, samples);
        played += (played.empty() ? "" : ", ") + std::to_string(level);
    }
    if (samples.drawnMs.empty() || samples.emptyMs.empty()) {
        std::fprintf(stderr, "frame_level: no frame of play was drawn\n");
        return 1;
    }
    const double median = bench::Median(samples.drawnMs);
    const double p99 = bench::Percentile(samples.drawnMs, 0.99);
    const double emptyMedian = bench::Median(samples.emptyMs);
    const double emptyP99 = bench::Percentile(samples.emptyMs, 0.99);
    const std::size_t frames = samples.drawnMs.size() + static_cast<std::size_t>(samples.skipped);
    const double cpuMs = samples.cpuSeconds * 1000.0 / static_cast<double>(frames);
    const double emptyCpuMs = samples.emptyCpuSeconds * 1000.0 / static_cast<double>(samples.emptyMs.size());
    std::printf("frames of play %zu, drawn %zu, not drawn (nothing changed) %d\n", frames, samples.drawnMs.size(),
                samples.skipped);
    std::printf("CPU a frame of play %.2f ms, a frame of the floor %.2f ms, ratio %.2f\n", cpuMs, emptyCpuMs,
                emptyCpuMs > 0.0 ? cpuMs / emptyCpuMs : 0.0);
    std::printf(
        "frame_level: levels %s played, frames drawn: median %.2f ms, p99 %.2f ms; empty frame median %.2f ms, "
        "p99 %.2f ms; ratio median %.2f, p99 %.2f (p99 over the empty median %.2f)\n",
        played.c_str(), median, p99, emptyMedian, emptyP99, median / emptyMedian, p99 / emptyP99, p99 / emptyMedian);
    return 0;
}
