#pragma once

#include <glm/vec2.hpp>

#include "engine/backend/gl/GlFunctions.h"

namespace hl::gl {

// An off-screen colour and depth target with several samples a pixel. The
// world is drawn into it and resolved into the window's framebuffer, so the
// window itself needs no multisampled visual (which costs every frame, and
// startup, even where nothing is drawn but the screen overlay).
class MultisampleTarget {
public:
    MultisampleTarget() = default;
    ~MultisampleTarget();
    MultisampleTarget(const MultisampleTarget&) = delete;
    MultisampleTarget& operator=(const MultisampleTarget&) = delete;

    // Binds the target at `size` pixels, made on first use and again for a
    // new size. False, with the window's framebuffer left bound, where the
    // driver offers no multisampling: then draw straight to the window.
    bool Bind(glm::ivec2 size);
    // Resolves the colour into the window's framebuffer and binds that.
    void Resolve();

private:
    bool Make(glm::ivec2 size);
    void Release();

    GLuint _framebuffer = 0;
    GLuint _color = 0;
    GLuint _depth = 0;
    glm::ivec2 _size{0, 0};
    bool _unavailable = false;
};

}  // namespace hl::gl
