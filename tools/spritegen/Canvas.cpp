/*
 * Draws antialiased shapes into a square RGBA image. Each shape only supplies a signed distance
 * function; Fill evaluates it at every pixel centre, turns the distance into coverage and passes
 * covered pixels to Blend. Blend is the one place that changes pixels after construction, so later
 * calls lie on top of earlier ones and the drawing order matters.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace spritegen {

Canvas::Canvas(const int size) {
    _image.width = size;
    _image.height = size;
    // All zeros is transparent black, so pixels no shape touches stay see-through.
    _image.rgba.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4, 0);
}

template <class Distance>
void Canvas::Fill(const glm::vec4& colour, Distance distance) {
    const float pixel = 1.0f / static_cast<float>(_image.width);
    for (int y = 0; y < _image.height; ++y) {
        for (int x = 0; x < _image.width; ++x) {
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * pixel, (static_cast<float>(y) + 0.5f) * pixel);
            const float d = distance(p);
            // The edge is softened over one pixel: a centre right on the edge gets 0.5, half a
            // pixel inside gets 1, half a pixel outside gets 0.
            const float coverage = std::clamp(0.5f - d / pixel, 0.0f, 1.0f);
            if (coverage > 0.0f) {
                Blend(x, y, colour, coverage);
            }
        }
    }
}

// Source-over blending with colour stored unmultiplied by alpha, hence the division by `outA`.
// Black at alpha 0.25 over opaque white gives 0.75, stored as 191; over an empty pixel it stays
// black with alpha 0.25. Colour channels must lie in 0..1 to fit a byte.
void Canvas::Blend(const int x, const int y, const glm::vec4& colour, const float coverage) {
    const std::size_t at =
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(_image.width) + static_cast<std::size_t>(x)) * 4;
    const float srcA = colour.a * coverage;
    const float dstA = static_cast<float>(_image.rgba[at + 3]) / 255.0f;
    const float outA = srcA + dstA * (1.0f - srcA);
    for (int c = 0; c < 3; ++c) {
        const float dst = static_cast<float>(_image.rgba[at + static_cast<std::size_t>(c)]) / 255.0f;
        const float out = outA > 0.0f ? (colour[c] * srcA + dst * dstA * (1.0f - srcA)) / outA : 0.0f;
        _image.rgba[at + static_cast<std::size_t>(c)] = static_cast<std::uint8_t>(std::lround(out * 255.0f));
    }
    _image.rgba[at + 3] = static_cast<std::uint8_t>(std::lround(outA * 255.0f));
}

void Canvas::Circle(const glm::vec2& centre, const float radius, const glm::vec4& colour) {
    Fill(colour, [&](const glm::vec2 p) { return glm::length(p - centre) - radius; });
}

void Canvas::Ring(const glm::vec2& centre, const float radius, const float width, const glm::vec4& colour) {
    // `radius` runs along the middle of the band: 0.3 with width 0.04 covers 0.28 to 0.32.
    Fill(colour, [&](const glm::vec2 p) { return std::fabs(glm::length(p - centre) - radius) - width * 0.5f; });
}

void Canvas::RoundRect(const glm::vec2& min, const glm::vec2& max, const float radius, const glm::vec4& colour) {
    const glm::vec2 centre = (min + max) * 0.5f;
    // The inner box is shrunk by `radius`, and the distance subtracts it again, so the outer edge
    // still lies on `min` and `max`.
    const glm::vec2 half = (max - min) * 0.5f - glm::vec2(radius);
    Fill(colour, [&](const glm::vec2 p) {
        const glm::vec2 q = glm::abs(p - centre) - half;
        // The first term measures outside the inner box and rounds the corners; the second is
        // negative inside it and zero elsewhere.
        return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - radius;
    });
}

void Canvas::Line(const glm::vec2& a, const glm::vec2& b, const float width, const glm::vec4& colour) {
    Fill(colour, [&](const glm::vec2 p) {
        const glm::vec2 ab = b - a;
        // Clamping to the segment makes the round ends, which reach half a width past `a` and `b`.
        // The two points must differ, as their squared distance is the divisor.
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
        return glm::length(p - (a + ab * t)) - width * 0.5f;
    });
}

void Canvas::Triangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec4& colour) {
    Fill(colour, [&](const glm::vec2 p) {
        const glm::vec2 corners[3] = {a, b, c};
        float outside = -1e9f;
        // The sign of the cross product tells the corner order, so the normals below point
        // outwards whichever way round the corners are given.
        const float winding = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) > 0.0f ? 1.0f : -1.0f;
        for (int i = 0; i < 3; ++i) {
            const glm::vec2 e0 = corners[i];
            const glm::vec2 e1 = corners[(i + 1) % 3];
            const glm::vec2 edge = glm::normalize(e1 - e0);
            const glm::vec2 normal = glm::vec2(edge.y, -edge.x) * winding;
            // A point is inside only when it is behind all three edges, so the largest value
            // decides.
            outside = std::max(outside, glm::dot(p - e0, normal));
        }
        return outside;
    });
}

void Canvas::Gradient(const glm::vec4& top, const glm::vec4& bottom) {
    for (int y = 0; y < _image.height; ++y) {
        // Dividing by height - 1 makes the last row exactly `bottom`: in 512 rows, row 511 gives
        // 1.
        const float t = static_cast<float>(y) / static_cast<float>(_image.height - 1);
        const glm::vec4 colour = glm::mix(top, bottom, t);
        for (int x = 0; x < _image.width; ++x) {
            Blend(x, y, colour, 1.0f);
        }
    }
}

}  // namespace spritegen
