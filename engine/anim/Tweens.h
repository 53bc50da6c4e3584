#pragma once

// Animations of values: the functions that make tweens and sequences.
//
//   hl::TweenHandle pulse = hl::Tweens::To<glm::vec3>(getter, setter, glm::vec3(1.075f), 0.45f)
//                               .SetLoops(-1, hl::LoopType::Yoyo)
//                               .SetTarget(owner.Watch());
//   pulse.Kill();
//
// A shortcut for an object's property is a getter and a setter over To(),
// bound to the object's lifetime, for instance:
//
//   hl::Tween& MoveLocal(hl::Transform& transform, glm::vec3 end, float duration) {
//       return hl::Tweens::To<glm::vec3>(
//                  [&transform] { return transform.LocalPosition(); },
//                  [&transform](glm::vec3 p) { transform.SetLocalPosition(p); },
//                  end, duration)
//           .SetTarget(transform.Watch());
//   }
//
// The target stops the tween before the object's storage goes away, so the
// lambdas may hold a reference to it.

#include <functional>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/Ease.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/Tween.h"
#include "engine/anim/TweenHandle.h"
#include "engine/anim/TweenManager.h"

namespace hl {

// How a rotation goes to its end angles.
enum class RotateMode {
    Shortest,   // the shortest way to the end rotation
    Beyond360,  // through the Euler angles themselves: -360 about z is a full turn
};

class Tweens {
public:
    // Animates the value that `getter` reads and `setter` writes to `end`
    // over `duration` seconds. T: float, glm::vec2, glm::vec3, glm::vec4.
    template <typename T>
    static Tween& To(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration);

    // Turns a rotation to the Euler angles `endDegrees` (see Euler.h).
    static Tween& Rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                         const glm::vec3& endDegrees, float duration, RotateMode mode = RotateMode::Shortest);

    // Shakes a vector around its start value; it ends back there. `vibrato`:
    // shakes per second; `randomness`: degrees, 0 to 180.
    static Tween& Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                        const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);

    // Shakes a rotation by Euler degrees of `strength` on top of its start.
    static Tween& ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                float duration, const glm::vec3& strength, int vibrato = 10, float randomness = 90.0f,
                                bool fadeOut = true);
    static Tween& ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                                float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                                bool fadeOut = true);

    // An empty sequence to fill with Append, Insert, ...
    static Sequence& NewSequence();
};

}  // namespace hl
