/*
 * Projects a mesh's box through the main camera into a screen rectangle, which the other helpers
 * then reduce to a centre or compare with a second rectangle.
 */
#pragma once

#include <algorithm>

#include <glm/glm.hpp>

#include "Board/BoardFraming.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"

namespace screentest {

using namespace huelink;

// Where a model is drawn: the screen rectangle of its mesh's eight corners
// (the meshes are unit boxes around their object).
inline ScreenRect DrawnRect(const hl::MeshRenderer& model) {
    const hl::CameraView view = hl::Camera::Main()->View();
    const glm::mat4 matrix = model.GetTransform().GetLocalToWorldMatrix();
    // Starts inside out, so the first projected corner replaces both bounds.
    ScreenRect rect{{1e9f, 1e9f}, {-1e9f, -1e9f}};
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of corner pick the signs: 5 is binary 101, giving (0.5, -0.5, 0.5).
        const glm::vec4 local((corner & 1) ? 0.5f : -0.5f, (corner & 2) ? 0.5f : -0.5f, (corner & 4) ? 0.5f : -0.5f,
                              1.0f);
        const glm::vec2 screen(hl::WorldToScreen(view, glm::vec3(matrix * local)));
        rect.min = glm::min(rect.min, screen);
        rect.max = glm::max(rect.max, screen);
    }
    return rect;
}

inline glm::vec2 Centre(const ScreenRect& rect) { return (rect.min + rect.max) * 0.5f; }

// Strict comparisons: rectangles that only share an edge do not meet.
inline bool Meets(const ScreenRect& a, const ScreenRect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// Inclusive on all four sides, so a rectangle lies inside itself.
inline bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
    return inner.min.x >= outer.min.x && inner.max.x <= outer.max.x && inner.min.y >= outer.min.y &&
           inner.max.y <= outer.max.y;
}

}  // namespace screentest
