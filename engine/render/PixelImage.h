#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

namespace hl {

// An RGBA image, 8 bits a channel, top row first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    // The pixel at x, y counted from the bottom left (screen pixels).
    glm::u8vec4 AtScreen(const int x, const int y) const {
        const std::size_t at =
            (static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
            4;
        return {rgba[at], rgba[at + 1], rgba[at + 2], rgba[at + 3]};
    }
};

}  // namespace hl
