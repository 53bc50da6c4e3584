/*
 * Builds each kind of animation from a getter and a setter and gives it to the TweenManager. The
 * tween functions choose a TweenValue, and Register wraps it in a Tween, hands over ownership and
 * returns a reference for chaining setters. To keep hold of an animation beyond the chain, store a
 * TweenHandle, since the manager drops ended animations.
 */
#include "engine/anim/Tweens.h"

#include <memory>

#include "engine/anim/Shake.h"
#include "engine/anim/ValueTweens.h"

namespace hl {

namespace {

Tween& Register(std::unique_ptr<TweenValue> value, float duration) {
    // Shared ownership is what lets TweenHandle get a weak pointer from the animation. A refused
    // duration throws here, before Add, so the manager's list is unchanged.
    auto tween = std::make_shared<Tween>(std::move(value), duration);
    // Taken before the move below, which leaves the pointer empty.
    Tween& result = *tween;
    TweenManager::Instance().Add(std::move(tween));
    return result;
}

ShakeSettings MakeShake(const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    ShakeSettings settings;
    settings.strength = strength;
    settings.vibrato = vibrato;
    settings.randomness = randomness;
    settings.fadeOut = fadeOut;
    return settings;
}

}  // namespace

template <typename T>
Tween& Tweens::To(std::function<T()> getter, std::function<void(T)> setter, const T& end, float duration) {
    // LerpValue needs +, - and multiplication by a float from T.
    return Register(std::make_unique<LerpValue<T>>(std::move(getter), std::move(setter), end), duration);
}

// The template body is in this .cpp, so other files can link only to the types instantiated here;
// a new T needs its own line.
template Tween& Tweens::To<float>(std::function<float()>, std::function<void(float)>, const float&, float);
template Tween& Tweens::To<glm::vec2>(std::function<glm::vec2()>, std::function<void(glm::vec2)>, const glm::vec2&,
                                      float);
template Tween& Tweens::To<glm::vec3>(std::function<glm::vec3()>, std::function<void(glm::vec3)>, const glm::vec3&,
                                      float);
template Tween& Tweens::To<glm::vec4>(std::function<glm::vec4()>, std::function<void(glm::vec4)>, const glm::vec4&,
                                      float);

Tween& Tweens::Rotate(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter,
                      const glm::vec3& endDegrees, float duration, RotateMode mode) {
    // From angles of 0 to an end of -360 about z, Beyond360 passes -180 halfway and makes a full
    // turn. Shortest compares rotations, finds start and end the same, and does not move.
    if (mode == RotateMode::Beyond360) {
        return Register(std::make_unique<EulerRotationValue>(std::move(getter), std::move(setter), endDegrees),
                        duration);
    }
    return Register(std::make_unique<ShortestRotationValue>(std::move(getter), std::move(setter), endDegrees),
                    duration);
}

Tween& Tweens::Shake(std::function<glm::vec3()> getter, std::function<void(glm::vec3)> setter, float duration,
                     const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    // The duration goes to both the value and the tween, and the value is built first, so it
    // receives the duration before the Tween constructor has checked it. The random source is the
    // shared one that SetSeed and Reset seed.
    return Register(std::make_unique<ShakeValue>(std::move(getter), std::move(setter), duration,
                                                 MakeShake(strength, vibrato, randomness, fadeOut),
                                                 TweenManager::Instance().Random()),
                    duration);
}

Tween& Tweens::ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, float duration,
                             const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Register(std::make_unique<ShakeRotationValue>(std::move(getter), std::move(setter), duration,
                                                         MakeShake(strength, vibrato, randomness, fadeOut),
                                                         TweenManager::Instance().Random()),
                    duration);
}

Tween& Tweens::ShakeRotation(std::function<glm::quat()> getter, std::function<void(glm::quat)> setter, float duration,
                             float strength, int vibrato, float randomness, bool fadeOut) {
    // The same strength on all three axes: 10 becomes (10, 10, 10), which selects the vector
    // overload above.
    return ShakeRotation(std::move(getter), std::move(setter), duration, glm::vec3(strength), vibrato, randomness,
                         fadeOut);
}

Sequence& Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    Sequence& result = *sequence;
    // Registered like a tween. Tweens placed in a sequence were registered too; once nested, the
    // manager no longer steps them itself and drops them from its list.
    TweenManager::Instance().Add(std::move(sequence));
    return result;
}

}  // namespace hl
