#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace hl {

// Places rectangles in a fixed area, row by row (shelves of similar
// height), with a gap between them. Nothing is freed except by Reset().
class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding);

    // False when the rectangle does not fit any more.
    bool Place(int width, int height, glm::ivec2& at);
    void Reset();

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int usedWidth = 0;
    };

    int _width;
    int _height;
    int _padding;
    int _usedHeight = 0;
    std::vector<Shelf> _shelves;
};

}  // namespace hl
