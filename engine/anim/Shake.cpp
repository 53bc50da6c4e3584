/*
 * Shakes a vector or a rotation along a random zigzag path. Begin reads the start value and has
 * ShakePath::Build draw the points; Apply then adds the interpolated offset to that start, so
 * Begin must come first. Both values hold the random generator by reference, so it must outlive
 * them, and each Begin advances it.
 */
#include "engine/anim/Shake.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace hl {

namespace {

glm::vec3 RandomUnitVector(std::mt19937& random) {
    std::uniform_real_distribution<float> coordinate(-1.0f, 1.0f);
    for (;;) {
        const glm::vec3 v(coordinate(random), coordinate(random), coordinate(random));
        const float lengthSquared = glm::dot(v, v);
        // Keeping only points inside the unit ball makes all directions equally likely; the cube's
        // corners would favour the diagonals. Very short vectors are redrawn, as dividing by their
        // length is imprecise.
        if (lengthSquared > 1e-4f && lengthSquared <= 1.0f) {
            return v / std::sqrt(lengthSquared);
        }
    }
}

// The opposite of `previous`, turned by up to `randomness` degrees.
glm::vec3 NextDirection(const glm::vec3& previous, float randomness, std::mt19937& random) {
    const glm::vec3 opposite = -previous;
    if (randomness <= 0.0f) {
        return opposite;
    }
    glm::vec3 axis(0.0f);
    // Redraws while the random vector is nearly parallel to `opposite`, where the cross product
    // gives no usable axis.
    while (glm::dot(axis, axis) < 1e-6f) {
        axis = glm::cross(opposite, RandomUnitVector(random));
    }
    std::uniform_real_distribution<float> angle(-randomness, randomness);
    const glm::quat turn = glm::angleAxis(glm::radians(angle(random)), glm::normalize(axis));
    // Each direction feeds the next, so normalizing stops rounding errors from adding up.
    return glm::normalize(turn * opposite);
}

// Scales a direction by the strength so that the axis it leans on most
// reaches its full strength and no axis goes past its own.
glm::vec3 ScaleByStrength(const glm::vec3& direction, const glm::vec3& strength) {
    float largest = 0.0f;
    for (int axis = 0; axis < 3; ++axis) {
        // Axes without strength don't count. Direction (0.6, 0.8, 0) with strength (2, 0, 0) gives
        // (2, 0, 0), not a weaker 1.2.
        if (strength[axis] != 0.0f) {
            largest = std::max(largest, std::abs(direction[axis]));
        }
    }
    if (largest <= 0.0f) {
        return glm::vec3(0.0f);
    }
    return direction * glm::abs(strength) / largest;
}

}  // namespace

void ShakePath::Build(float duration, const ShakeSettings& settings, std::mt19937& random) {
    // At least one shake, however short the duration. 10 per second over 0.25 s is 2.5, rounded to
    // 3, which makes five points with the two zeros.
    const int shakes = std::max(1, static_cast<int>(std::lround(static_cast<float>(settings.vibrato) * duration)));
    const float randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
    _points.assign(1, glm::vec3(0.0f));
    glm::vec3 direction = RandomUnitVector(random);
    for (int i = 0; i < shakes; ++i) {
        if (i > 0) {
            direction = NextDirection(direction, randomness, random);
        }
        // With three shakes the factors are 1, 2/3 and 1/3; the closing zero point ends the fade.
        const float amplitude = settings.fadeOut ? static_cast<float>(shakes - i) / static_cast<float>(shakes) : 1.0f;
        _points.push_back(ScaleByStrength(direction, settings.strength) * amplitude);
    }
    _points.push_back(glm::vec3(0.0f));
}

glm::vec3 ShakePath::Offset(float t) const {
    if (_points.size() < 2 || t <= 0.0f || t >= 1.0f) {
        return glm::vec3(0.0f);
    }
    const float segments = static_cast<float>(_points.size() - 1);
    const float position = t * segments;
    // Keeps index + 1 valid if rounding lifts the position to the last point. With five points, t
    // = 0.6 gives position 2.4: 0.6 of point 2 plus 0.4 of point 3.
    const size_t index = std::min(static_cast<size_t>(position), _points.size() - 2);
    const float f = position - static_cast<float>(index);
    return _points[index] * (1.0f - f) + _points[index + 1] * f;
}

ShakeValue::ShakeValue(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                       const ShakeSettings& settings, std::mt19937& random)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _duration(duration),
      _settings(settings),
      _random(random) {}

void ShakeValue::Begin(bool /*relative*/) {
    _start = _getter();
    _path.Build(_duration, _settings, _random);
}

// Writes the untouched start at both ends. The cycle count is ignored, so passes don't drift away
// from it.
void ShakeValue::Apply(int /*cycles*/, float t) { _setter(t >= 1.0f || t <= 0.0f ? _start : _start + _path.Offset(t)); }

ShakeRotationValue::ShakeRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                       float duration, const ShakeSettings& settings, std::mt19937& random)
    : _getter(std::move(getter)),
      _setter(std::move(setter)),
      _duration(duration),
      _settings(settings),
      _random(random) {}

void ShakeRotationValue::Begin(bool /*relative*/) {
    _start = _getter();
    _path.Build(_duration, _settings, _random);
}

void ShakeRotationValue::Apply(int /*cycles*/, float t) {
    if (t >= 1.0f || t <= 0.0f) {
        _setter(_start);
        return;
    }
    // Multiplying on the right turns about the axes of the start rotation, not those of the
    // surrounding space.
    _setter(glm::normalize(_start * EulerToQuat(_path.Offset(t))));
}

}  // namespace hl
