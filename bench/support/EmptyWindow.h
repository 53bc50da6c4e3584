#pragma once

// The floor the window benches measure the game against: an SDL2 window
// with an OpenGL 3.3 core context and nothing else of the game.

#include <functional>
#include <memory>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/backend/Window.h"
#include "engine/backend/gl/GlMultisample.h"

namespace bench {

// An empty frame: a clear to the game's blue, `draw`, and a swap. With
// `world`, it goes to the multisampled target the game draws its world
// into, and is resolved into the window as the game's is.
void EmptyFrame(SDL_Window* window, glm::ivec2 size, hl::gl::MultisampleTarget* world,
                const std::function<void()>& draw = {});

class EmptyWindow {
public:
    // Exits with a line on stderr when no window opens. `multisampled`:
    // its frames go through the game's world target (see EmptyFrame).
    explicit EmptyWindow(int width = 405, int height = 720, bool vsync = false, bool multisampled = true);

    hl::Window& Get() { return *_window; }

    void Frame(const std::function<void()>& draw = {});

private:
    std::unique_ptr<hl::Window> _window;
    std::unique_ptr<hl::gl::MultisampleTarget> _world;
};

}  // namespace bench
