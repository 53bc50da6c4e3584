/*
 * Turns rotations in two ways behind the TweenValue interface. Begin fixes the start and end, and
 * for the shortest way also an axis and an angle, so it must run before Apply. Apply then works
 * from those stored values alone and does not call the getter again.
 */
#include "engine/anim/ValueTweens.h"

#include <algorithm>
#include <cmath>

#include "engine/core/MathUtil.h"

namespace hl {

ShortestRotationValue::ShortestRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                             const glm::vec3& endDegrees)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endDegrees(endDegrees) {}

void ShortestRotationValue::Begin(bool relative) {
    // Unit length makes the conjugate below the inverse, so that _start * delta gives _end.
    _start = glm::normalize(_getter());
    const glm::quat turn = EulerToQuat(_endDegrees);
    _end = relative ? glm::normalize(_start * turn) : turn;

    glm::quat delta = glm::conjugate(_start) * _end;
    // A turn of 270 degrees about z has w = -0.707 and z = 0.707; negated, it is 90 degrees about
    // -z, and _angle becomes pi/2.
    if (delta.w < 0.0f) {
        delta = -delta;  // the same rotation, the other way round is shorter
    }
    const float sinHalf = std::sqrt(delta.x * delta.x + delta.y * delta.y + delta.z * delta.z);
    // Start and end agree, so there is no axis to divide out; with an angle of 0 whatever _axis
    // holds has no effect.
    if (sinHalf < 1e-7f) {
        _angle = 0.0f;
        return;
    }
    _axis = glm::vec3(delta.x, delta.y, delta.z) / sinHalf;
    _angle = 2.0f * std::atan2(sinHalf, std::clamp(delta.w, -1.0f, 1.0f));
}

void ShortestRotationValue::Apply(int cycles, float t) {
    // The ends are written as stored, free of rounding from the angle-axis product.
    if (cycles == 0 && t == 1.0f) {
        _setter(_end);
        return;
    }
    if (cycles == 0 && t == 0.0f) {
        _setter(_start);
        return;
    }
    // Angle-axis rather than slerp, so overshooting curves turn past the end.
    const float angle = _angle * (static_cast<float>(cycles) + t);
    // With an angle of 90 degrees, 2 cycles and t = 0.5, this turns 225 degrees from the start.
    _setter(glm::normalize(_start * glm::angleAxis(angle, _axis)));
}

EulerRotationValue::EulerRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                       const glm::vec3& endDegrees)
    : _getter(std::move(getter)), _setter(std::move(setter)), _endDegrees(endDegrees) {}

void EulerRotationValue::Begin(bool relative) {
    _start = QuatToEuler(_getter());
    _end = relative ? _start + _endDegrees : _endDegrees;
}

void EulerRotationValue::Apply(int cycles, float t) {
    glm::vec3 from = _start;
    glm::vec3 to = _end;
    if (cycles != 0) {
        const glm::vec3 shift = (_end - _start) * static_cast<float>(cycles);
        from += shift;
        to += shift;
    }
    // Blends the angles before converting, so turns beyond 360 degrees survive; a blend of
    // quaternions would lose them.
    _setter(EulerToQuat(from * (1.0f - t) + to * t));
}

}  // namespace hl
