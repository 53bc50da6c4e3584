/*
 * Packs rectangles into shelves stacked from y = 0, each filled from x = 0 onwards. Place takes
 * the first shelf that suits, else opens a new one.
 */
#include "engine/render/ShelfPacker.h"

namespace hl {

ShelfPacker::ShelfPacker(const int width, const int height, const int padding)
    : _width(width), _height(height), _padding(padding) {}

void ShelfPacker::Reset() {
    _usedHeight = 0;
    _shelves.clear();
}

bool ShelfPacker::Place(const int width, const int height, glm::ivec2& at) {
    if (width <= 0 || height <= 0) {
        return false;
    }
    const int paddedWidth = width + _padding;
    const int paddedHeight = height + _padding;
    if (paddedWidth > _width) {
        return false;
    }
    // A shelf at most a quarter taller than the rectangle, with room left.
    for (Shelf& shelf : _shelves) {
        // For a padded height of 20, shelves from 20 to 25 tall qualify; taller ones would waste
        // too much space.
        if (shelf.height >= paddedHeight && shelf.height * 4 <= paddedHeight * 5 &&
            shelf.usedWidth + paddedWidth <= _width) {
            at = {shelf.usedWidth, shelf.y};
            shelf.usedWidth += paddedWidth;
            return true;
        }
    }
    // A failed call changes neither the shelves nor `at`, so a smaller rectangle may still fit
    // later.
    if (_usedHeight + paddedHeight > _height) {
        return false;
    }
    Shelf shelf;
    shelf.y = _usedHeight;
    shelf.height = paddedHeight;
    shelf.usedWidth = paddedWidth;
    _shelves.push_back(shelf);
    _usedHeight += paddedHeight;
    at = {0, shelf.y};
    return true;
}

}  // namespace hl
