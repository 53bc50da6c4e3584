// Peak resident memory of the game once the autoplay bot has played levels
// in its window (from level 1 on, each level after the last, as a player
// goes), against an empty SDL2 + GL 3.3 window on the same driver (its
// frames through the same multisampled target as the game's world), and
// against that window drawing one shaded triangle (what a driver costs once
// it compiles and runs any shader); each in a fresh process of this
// program. Needs a display (xvfb-run works).
//
//   memory [--levels N] [--seed S]     30 levels unless given

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/gl/GlShader.h"
#include "engine/core/Random.h"
#include "support/BotPlay.h"
#include "support/EmptyWindow.h"
#include "support/GameWindow.h"
#include "support/Measure.h"

namespace {

int Play(const int levels, const int seed) {
    hl::Random::SetSeed(static_cast<std::uint32_t>(seed));
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::UnpacedGameWindow(), "memory");
    bench::BotPlay bot(*runtime, static_cast<std::uint32_t>(seed));
    bot.Launch(1);
    while (bot.LevelsPlayed() < levels) {
        bot.Frame("memory");
    }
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

int Triangle() {
    bench::EmptyWindow window;
    std::string error;
    const GLuint program = hl::gl::BuildProgram(
        "triangle",
        "#version 330 core\nlayout(location = 0) in vec2 aPosition;\n"
        "void main() { gl_Position = vec4(aPosition, 0.0, 1.0); }\n",
        "#version 330 core\nout vec4 fragColor;\nvoid main() { fragColor = vec4(1.0, 0.8, 0.2, 1.0); }\n", error);
    if (program == 0) {
        std::fprintf(stderr, "memory: %s\n", error.c_str());
        return 1;
    }
    const float corners[6] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLuint array = 0;
    GLuint buffer = 0;
    hl::gl::GenVertexArrays(1, &array);
    hl::gl::BindVertexArray(array);
    hl::gl::GenBuffers(1, &buffer);
    hl::gl::BindBuffer(GL_ARRAY_BUFFER, buffer);
    hl::gl::BufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    hl::gl::EnableVertexAttribArray(0);
    hl::gl::VertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    hl::gl::UseProgram(program);
    for (int i = 0; i < 60; ++i) {
        window.Frame([] { hl::gl::DrawArrays(GL_TRIANGLES, 0, 3); });
    }
    hl::gl::Finish();
    std::printf("%.1f\n", bench::PeakRssMiB());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 5 && std::strcmp(argv[1], "--child") == 0) {
        const std::string kind = argv[2];
        if (kind == "play") {
            return Play(std::atoi(argv[3]), std::atoi(argv[4]));
        }
        return kind == "triangle" ? Triangle() : Empty();
    }
    int levels = 30;
    int seed = 1;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--levels") == 0 && i + 1 < argc) {
            levels = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            seed = std::atoi(argv[++i]);
        } else {
            std::fprintf(stderr, "usage: memory [--levels N] [--seed S]\n");
            return 2;
        }
    }
    const std::string game = bench::RunChild({"--child", "play", std::to_string(levels), std::to_string(seed)});
    const std::string empty = bench::RunChild({"--child", "empty", "0", "0"});
    const std::string triangle = bench::RunChild({"--child", "triangle", "0", "0"});
    if (game.empty() || empty.empty() || triangle.empty()) {
        std::fprintf(stderr, "memory: a run failed\n");
        return 1;
    }
    const double gameMiB = std::atof(game.c_str());
    const double emptyMiB = std::atof(empty.c_str());
    const double triangleMiB = std::atof(triangle.c_str());
    std::printf(
        "memory: peak %.1f MiB after %d levels of play; empty window %.1f MiB (+%.1f above it); one shaded "
        "triangle %.1f MiB (+%.1f above it)\n",
        gameMiB, levels, emptyMiB, gameMiB - emptyMiB, triangleMiB, gameMiB - triangleMiB);
    return 0;
}
