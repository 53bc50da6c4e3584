#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/render/CameraMath.h"

namespace hl {

// A box in world space: a centre, three unit axes and the half size along each.
struct OrientedBox {
    glm::vec3 center{0.0f};
    glm::vec3 axes[3] = {{1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 0.0f, 1.0f}};
    glm::vec3 halfSize{0.5f};
};

// The local box (centre, size) carried through a local-to-world matrix. The
// matrix's columns give the axes and their lengths scale the size; an axis
// scaled to nothing takes its direction from `rotation` and a half size of 0.
// A matrix that shears (a rotated child of a parent scaled unevenly) gives a
// box close to, not exactly, the sheared one.
OrientedBox MakeOrientedBox(const glm::mat4& localToWorld, const glm::quat& rotation, const glm::vec3& center,
                            const glm::vec3& size);

// Smallest and largest world corner of the box.
void BoundsOf(const OrientedBox& box, glm::vec3& min, glm::vec3& max);

// Separating axis test. Boxes that only touch (overlap by less than
// kTouchTolerance along some axis) do not overlap, so blocks that sit side
// by side on tiles of the same size touch their neighbours without a contact.
constexpr float kTouchTolerance = 1e-4f;
bool Overlaps(const OrientedBox& a, const OrientedBox& b);

// Where the ray enters the box, as a distance along it. A ray that starts
// inside the box, or misses it, gives false.
bool RayEntry(const OrientedBox& box, const Ray& ray, float& distance);

}  // namespace hl
