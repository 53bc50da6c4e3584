#pragma once

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/TweenValue.h"

namespace hl {

// A float or vector moved in a straight line from its start to its end.
template <typename T>
class LerpValue final : public TweenValue {
public:
    LerpValue(std::function<T()> getter, std::function<void(T)> setter, const T& end)
        : _getter(std::move(getter)), _setter(std::move(setter)), _endArg(end) {}

    void Begin(bool relative) override {
        _start = _getter();
        _end = relative ? _start + _endArg : _endArg;
    }

    void Apply(int cycles, float t) override {
        T from = _start;
        T to = _end;
        if (cycles != 0) {
            const T shift = (_end - _start) * static_cast<float>(cycles);
            from += shift;
            to += shift;
        }
        // Exact at both ends, unlike from + (to - from) * t.
        _setter(from * (1.0f - t) + to * t);
    }

private:
    std::function<T()> _getter;
    std::function<void(T)> _setter;
    T _endArg;
    T _start{};
    T _end{};
};

// A rotation turned to an end given in Euler degrees along the shortest way.
// Relative: the end is a turn applied on top of the start (start * turn).
class ShortestRotationValue final : public TweenValue {
public:
    ShortestRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                          const glm::vec3& endDegrees);

    void Begin(bool relative) override;
    void Apply(int cycles, float t) override;

private:
    std::function<glm::quat()> _getter;
    std::function<void(glm::quat)> _setter;
    glm::vec3 _endDegrees;
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat _end{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _axis{0.0f, 1.0f, 0.0f};
    float _angle = 0.0f;  // radians from start to end, at most pi
};

// A rotation turned through its Euler angles, so that a turn beyond 360
// degrees (or by exactly 360) is taken the long way. Relative: the end
// angles are added to the start angles.
class EulerRotationValue final : public TweenValue {
public:
    EulerRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                       const glm::vec3& endDegrees);

    void Begin(bool relative) override;
    void Apply(int cycles, float t) override;

private:
    std::function<glm::quat()> _getter;
    std::function<void(glm::quat)> _setter;
    glm::vec3 _endDegrees;
    glm::vec3 _start{0.0f};
    glm::vec3 _end{0.0f};
};

}  // namespace hl
