/*
 * Draws and presents frames holding only a clear and an optional callback, either into a window of
 * its own or into one the caller has open. Both ways go through EmptyFrame, which needs a current
 * context and loaded GL functions.
 */
#include "EmptyWindow.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/backend/gl/GlFunctions.h"

namespace bench {

void EmptyFrame(SDL_Window* window, const glm::ivec2 size, hl::gl::MultisampleTarget* world,
                const std::function<void()>& draw) {
    // When the target cannot be bound, the frame goes straight to the window and the resolve below
    // is skipped.
    const bool multisampled = world != nullptr && world->Bind(size);
    hl::gl::Viewport(0, 0, size.x, size.y);
    hl::gl::ClearColor(0.31f, 0.44f, 0.84f, 1.0f);
    hl::gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (draw) {
        draw();
    }
    if (multisampled) {
        world->Resolve();
    }
    SDL_GL_SwapWindow(window);
}

EmptyWindow::EmptyWindow(const int width, const int height, const bool vsync, const bool multisampled) {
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
    // Follows the window, whose context the lookup needs, and precedes any frame.
    if (!hl::gl::LoadFunctions(error)) {
        std::fprintf(stderr, "bench: OpenGL function %s is missing\n", error.c_str());
        std::exit(1);
    }
    if (multisampled) {
        _world = std::make_unique<hl::gl::MultisampleTarget>();
    }
}

void EmptyWindow::Frame(const std::function<void()>& draw) {
    EmptyFrame(SDL_GL_GetCurrentWindow(), _window->DrawableSize(), _world.get(), draw);
}

}  // namespace bench
