/*
 * Turns a transform into a world-space box and answers overlap and ray questions by projecting
 * onto axes. The tests read dot products with the box's axes as world distances, which holds
 * because MakeOrientedBox gives them unit length.
 */
#include "engine/physics/OrientedBox.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

namespace hl {

namespace {

constexpr float kTinyLength = 1e-6f;

// Half the length of the box's shadow on `axis` (a unit vector).
float Radius(const OrientedBox& box, const glm::vec3& axis) {
    return box.halfSize.x * std::abs(glm::dot(box.axes[0], axis)) +
           box.halfSize.y * std::abs(glm::dot(box.axes[1], axis)) +
           box.halfSize.z * std::abs(glm::dot(box.axes[2], axis));
}

bool Separates(const OrientedBox& a, const OrientedBox& b, const glm::vec3& axis) {
    const float distance = std::abs(glm::dot(b.center - a.center, axis));
    // Two boxes with radii of 0.5 and centres 0.99995 apart count as separated, since 0.99995 >= 1
    // - 0.0001.
    return distance >= Radius(a, axis) + Radius(b, axis) - kTouchTolerance;
}

}  // namespace

OrientedBox MakeOrientedBox(const glm::mat4& localToWorld, const glm::quat& rotation, const glm::vec3& center,
                            const glm::vec3& size) {
    OrientedBox box;
    box.center = glm::vec3(localToWorld * glm::vec4(center, 1.0f));
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(localToWorld[i]);
        const float length = glm::length(column);
        const bool flat = length < kTinyLength;
        glm::vec3 unit(0.0f);
        unit[i] = 1.0f;
        // A flat column has no usable direction and dividing by its length could give NaN, so the
        // rotation supplies the axis.
        box.axes[i] = flat ? rotation * unit : column / length;
        // A size of 2 under a column of length 3 gives 3; abs keeps a negative size from giving a
        // negative half.
        box.halfSize[i] = flat ? 0.0f : 0.5f * std::abs(size[i]) * length;
    }
    return box;
}

void BoundsOf(const OrientedBox& box, glm::vec3& min, glm::vec3& max) {
    glm::vec3 reach(0.0f);
    for (int i = 0; i < 3; ++i) {
        reach += glm::abs(box.axes[i]) * box.halfSize[i];
    }
    min = box.center - reach;
    max = box.center + reach;
}

bool Overlaps(const OrientedBox& a, const OrientedBox& b) {
    for (int i = 0; i < 3; ++i) {
        if (Separates(a, b, a.axes[i]) || Separates(a, b, b.axes[i])) {
            return false;
        }
    }
    // Edge against edge; parallel edges give no new axis.
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const glm::vec3 cross = glm::cross(a.axes[i], b.axes[j]);
            const float length = glm::length(cross);
            // Normalised so the tolerance stays a world distance; a raw cross near zero would
            // report any two boxes as apart.
            if (length > kTinyLength && Separates(a, b, cross / length)) {
                return false;
            }
        }
    }
    return true;
}

bool RayEntry(const OrientedBox& box, const Ray& ray, float& distance) {
    const glm::vec3 offset = ray.origin - box.center;
    float enter = -INFINITY;
    float leave = INFINITY;
    for (int i = 0; i < 3; ++i) {
        const float start = glm::dot(offset, box.axes[i]);
        const float speed = glm::dot(ray.direction, box.axes[i]);
        const float half = box.halfSize[i];
        if (std::abs(speed) < kTinyLength) {
            // The ray runs along this pair of faces: it misses if it starts outside them,
            // otherwise they set no limit.
            if (std::abs(start) > half) {
                return false;
            }
            continue;
        }
        float near = (-half - start) / speed;
        float far = (half - start) / speed;
        // A ray against the axis meets the far face first: start 5, speed -1 and half 1 give 6 and
        // 4, swapped to 4 and 6.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    // A negative entry means the origin is past the entry point, with the box around it or behind
    // it.
    if (enter < 0.0f) {
        return false;
    }
    distance = enter;
    return true;
}

}  // namespace hl
