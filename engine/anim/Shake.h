#pragma once

#include <functional>
#include <random>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/TweenValue.h"

namespace hl {

// The settings of a shake. `vibrato` counts shakes per second; `randomness`
// (degrees, 0 to 180) is how far each shake may turn away from the exact
// opposite of the one before; with `fadeOut` the shakes shrink to nothing.
struct ShakeSettings {
    glm::vec3 strength{1.0f};
    int vibrato = 10;
    float randomness = 90.0f;
    bool fadeOut = true;
};

// The offsets of one shake: from zero through a few points back to zero.
// Each component stays within the strength of its axis.
class ShakePath {
public:
    void Build(float duration, const ShakeSettings& settings, std::mt19937& random);

    // The offset at progress t in [0, 1]; zero at both ends.
    glm::vec3 Offset(float t) const;

private:
    std::vector<glm::vec3> _points;  // first and last are zero
};

// Shakes a vector around its start value and puts it back there at the end.
class ShakeValue final : public TweenValue {
public:
    ShakeValue(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
               const ShakeSettings& settings, std::mt19937& random);

    void Begin(bool relative) override;
    void Apply(int cycles, float t) override;

private:
    std::function<glm::vec3()> _getter;
    std::function<void(glm::vec3)> _setter;
    float _duration;
    ShakeSettings _settings;
    std::mt19937& _random;
    ShakePath _path;
    glm::vec3 _start{0.0f};
};

// Shakes a rotation: the offsets are Euler degrees turned on top of the start
// rotation, which is set back exactly at the end.
class ShakeRotationValue final : public TweenValue {
public:
    ShakeRotationValue(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, float duration,
                       const ShakeSettings& settings, std::mt19937& random);

    void Begin(bool relative) override;
    void Apply(int cycles, float t) override;

private:
    std::function<glm::quat()> _getter;
    std::function<void(glm::quat)> _setter;
    float _duration;
    ShakeSettings _settings;
    std::mt19937& _random;
    ShakePath _path;
    glm::quat _start{1.0f, 0.0f, 0.0f, 0.0f};
};

}  // namespace hl
