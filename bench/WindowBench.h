#pragma once

// What the window benches share: timing, child processes, the empty window
// they measure the game against. Each bench prints one last line with its
// figure and its floor, both from the same run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <SDL.h>

#include "engine/backend/Window.h"
#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/gl/GlMultisample.h"

extern char** environ;

namespace bench {

using Clock = std::chrono::steady_clock;

inline double Median(std::vector<double> samples) {
    if (samples.empty()) {
        return 0.0;
    }
    std::sort(samples.begin(), samples.end());
    return samples[samples.size() / 2];
}

inline double MillisecondsSince(const Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Nanoseconds on the steady clock, which every process of the machine shares.
inline long long SteadyNow() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch()).count();
}

// Seconds of CPU this process used, all its threads.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
}

// The process's peak resident memory, MiB.
inline double PeakRssMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atof(line.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

// Runs this program again with `args`; its stdout, trimmed, or empty when it failed.
inline std::string RunChild(const std::vector<std::string>& args) {
    int out[2];
    if (pipe(out) != 0) {
        return {};
    }
    std::vector<std::string> all = {"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    std::string text;
    char buffer[512];
    ssize_t got = 0;
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(out[0]);
    int status = 0;
    if (spawned != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return {};
    }
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) {
        text.pop_back();
    }
    return text;
}

// An empty frame: a clear to the game's blue and a swap. With `world`, the
// clear goes to the multisampled target the game draws its world into, and
// is resolved into the window as the game's is.
inline void EmptyFrame(SDL_Window* window, const glm::ivec2 size, hl::gl::MultisampleTarget* world) {
    const bool multisampled = world != nullptr && world->Bind(size);
    hl::gl::Viewport(0, 0, size.x, size.y);
    hl::gl::ClearColor(0.31f, 0.44f, 0.84f, 1.0f);
    hl::gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (multisampled) {
        world->Resolve();
    }
    SDL_GL_SwapWindow(window);
}

// An SDL2 window with an OpenGL 3.3 core context and nothing else of the
// game: the floor the benches measure against. `multisampled`: its frames
// go through the game's world target (see EmptyFrame).
class EmptyWindow {
public:
    explicit EmptyWindow(const int width = 405, const int height = 720, const bool vsync = false,
                         const bool multisampled = true) {
        hl::WindowSettings settings;
        settings.title = "empty";
        settings.width = width;
        settings.height = height;
        settings.vsync = vsync;
        std::string error;
        _window = hl::Window::Open(settings, error);
        if (!_window) {
            std::fprintf(stderr, "bench: %s (it needs a display; try xvfb-run)\n", error.c_str());
            std::exit(1);
        }
        if (!hl::gl::LoadFunctions(error)) {
            std::fprintf(stderr, "bench: OpenGL function %s is missing\n", error.c_str());
            std::exit(1);
        }
        if (multisampled) {
            _world = std::make_unique<hl::gl::MultisampleTarget>();
        }
    }

    hl::Window& Get() { return *_window; }

    void Frame() { EmptyFrame(SDL_GL_GetCurrentWindow(), _window->DrawableSize(), _world.get()); }

private:
    std::unique_ptr<hl::Window> _window;
    std::unique_ptr<hl::gl::MultisampleTarget> _world;
};

}  // namespace bench
