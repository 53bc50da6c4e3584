#pragma once

#include <glm/vec2.hpp>

namespace hl {

// The size of the drawing surface in pixels, kept up to date by the runtime.
class Screen {
public:
    static int Height() { return _size.y; }
    static glm::ivec2 Size() { return _size; }
    static void SetSize(const glm::ivec2& size) { _size = size; }

private:
    static inline glm::ivec2 _size{720, 1280};
};

}  // namespace hl
