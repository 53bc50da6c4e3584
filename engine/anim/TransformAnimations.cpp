/*
 * Builds tweens that read and write a Transform through a pair of small lambdas. Each public
 * function picks the property, hands the getter, setter, end value and duration to Tweens, and
 * passes the result through Bound, directly or by way of a helper or overload. The lambdas hold
 * the transform by reference, so that binding is what ties their use to the object's life.
 */
#include "engine/anim/TransformAnimations.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace hl {

namespace {

// Every tween made here must go through this. Without the target, a tween could outlive its object
// and its lambdas would use a dangling reference.
Tween& Bound(Transform& transform, Tween& tween) { return tween.SetTarget(transform.GetGameObject().Watch()); }

Tween& MoveAxis(Transform& transform, const int axis, const float end, const float duration) {
    return Bound(transform, Tweens::To<float>([&transform, axis] { return transform.GetPosition()[axis]; },
                                              [&transform, axis](const float value) {
                                                  // Reads the position afresh for each write and
                                                  // replaces one component. MoveX and MoveY can thus
                                                  // run together on one transform; a vector kept from
                                                  // the start would undo the other's progress.
                                                  glm::vec3 position = transform.GetPosition();
                                                  position[axis] = value;
                                                  transform.SetPosition(position);
                                              },
                                              end, duration));
}

Tween& LocalMoveAxis(Transform& transform, const int axis, const float end, const float duration) {
    return Bound(transform, Tweens::To<float>([&transform, axis] { return transform.GetLocalPosition()[axis]; },
                                              [&transform, axis](const float value) {
                                                  // Same read, change and write as in MoveAxis, in
                                                  // local space. Getter and setter must use the same
                                                  // space, or the tween would start from a value that
                                                  // doesn't fit what it writes.
                                                  glm::vec3 position = transform.GetLocalPosition();
                                                  position[axis] = value;
                                                  transform.SetLocalPosition(position);
                                              },
                                              end, duration));
}

}  // namespace

Tween& Move(Transform& transform, const glm::vec3& end, const float duration) {
    // Writes all three components, so a MoveX running on the same transform competes with it, and
    // the later write of a frame wins.
    return Bound(transform,
                 Tweens::To<glm::vec3>([&transform] { return transform.GetPosition(); },
                                       [&transform](const glm::vec3 p) { transform.SetPosition(p); }, end, duration));
}

Tween& MoveX(Transform& transform, const float end, const float duration) {
    // The axis is the glm component index: 0 for x, 1 for y, 2 for z.
    return MoveAxis(transform, 0, end, duration);
}

Tween& MoveY(Transform& transform, const float end, const float duration) {
    return MoveAxis(transform, 1, end, duration);
}

Tween& MoveZ(Transform& transform, const float end, const float duration) {
    return MoveAxis(transform, 2, end, duration);
}

Tween& LocalMove(Transform& transform, const glm::vec3& end, const float duration) {
    return Bound(transform, Tweens::To<glm::vec3>([&transform] { return transform.GetLocalPosition(); },
                                                  [&transform](const glm::vec3 p) { transform.SetLocalPosition(p); },
                                                  end, duration));
}

Tween& LocalMoveX(Transform& transform, const float end, const float duration) {
    return LocalMoveAxis(transform, 0, end, duration);
}

Tween& LocalMoveY(Transform& transform, const float end, const float duration) {
    return LocalMoveAxis(transform, 1, end, duration);
}

Tween& LocalMoveZ(Transform& transform, const float end, const float duration) {
    return LocalMoveAxis(transform, 2, end, duration);
}

Tween& Scale(Transform& transform, const glm::vec3& end, const float duration) {
    return Bound(transform,
                 Tweens::To<glm::vec3>([&transform] { return transform.GetLocalScale(); },
                                       [&transform](const glm::vec3 s) { transform.SetLocalScale(s); }, end, duration));
}

Tween& Scale(Transform& transform, const float end, const float duration) {
    // The explicit vector selects the other overload. Every axis heads for the same value, so
    // proportions aren't kept: (1, 2, 1) scaled to 0.5 ends at (0.5, 0.5, 0.5).
    return Scale(transform, glm::vec3(end), duration);
}

Tween& Rotate(Transform& transform, const glm::vec3& endDegrees, const float duration, const RotateMode mode) {
    // The angles go on as given, since the mode decides their meaning. From no rotation to 270
    // degrees about y, Shortest turns 90 degrees backwards, while Beyond360 turns the full 270
    // forwards.
    return Bound(transform, Tweens::Rotate([&transform] { return transform.GetRotation(); },
                                           [&transform](const glm::quat q) { transform.SetRotation(q); }, endDegrees,
                                           duration, mode));
}

Tween& LocalRotate(Transform& transform, const glm::vec3& endDegrees, const float duration, const RotateMode mode) {
    return Bound(transform, Tweens::Rotate([&transform] { return transform.GetLocalRotation(); },
                                           [&transform](const glm::quat q) { transform.SetLocalRotation(q); },
                                           endDegrees, duration, mode));
}

Tween& ShakeRotation(Transform& transform, const float duration, const float strength, const int vibrato,
                     const float randomness, const bool fadeOut) {
    // The conversion to a vector is needed to reach the other overload; a plain float would call
    // this function again without end.
    return ShakeRotation(transform, duration, glm::vec3(strength), vibrato, randomness, fadeOut);
}

Tween& ShakeRotation(Transform& transform, const float duration, const glm::vec3& strength, const int vibrato,
                     const float randomness, const bool fadeOut) {
    // Takes a strength per axis, so (0, 0, 15) shakes about z alone by up to 15 degrees. It is the
    // local rotation that is read and written, so another tween on that rotation competes with the
    // shake while both run.
    return Bound(transform, Tweens::ShakeRotation([&transform] { return transform.GetLocalRotation(); },
                                                  [&transform](const glm::quat q) { transform.SetLocalRotation(q); },
                                                  duration, strength, vibrato, randomness, fadeOut));
}

}  // namespace hl
