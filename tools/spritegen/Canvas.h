#pragma once

#include <glm/glm.hpp>

#include "engine/render/PixelImage.h"

namespace spritegen {

// A square RGBA picture drawn with antialiased shapes. Coordinates are in
// 0..1 across the picture, y down; shapes blend over what is there.
class Canvas {
public:
    explicit Canvas(int size);

    void Circle(const glm::vec2& centre, float radius, const glm::vec4& colour);
    void Ring(const glm::vec2& centre, float radius, float width, const glm::vec4& colour);
    // A rectangle with rounded corners, from `min` to `max`.
    void RoundRect(const glm::vec2& min, const glm::vec2& max, float radius, const glm::vec4& colour);
    // A thick line with round ends.
    void Line(const glm::vec2& a, const glm::vec2& b, float width, const glm::vec4& colour);
    void Triangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& colour);
    // A vertical gradient over the whole picture.
    void Gradient(const glm::vec4& top, const glm::vec4& bottom);

    const hl::PixelImage& Image() const { return _image; }

private:
    // `distance` gives the signed distance (in picture units, inside < 0).
    template <class Distance>
    void Fill(const glm::vec4& colour, Distance distance);
    void Blend(int x, int y, const glm::vec4& colour, float coverage);

    hl::PixelImage _image;
};

}  // namespace spritegen
