#pragma once

// Animations of a transform, bound to its object: destroying the object stops
// them without their completion. Each returns the tween to chain on:
//
//   hl::MoveX(transform, 10.0f, 0.4f).SetDelay(0.75f).OnComplete(...);
//   hl::LocalRotate(box, {-75.0f, 0.0f, 0.0f}, 0.25f);
//   hl::Scale(icon, 1.0f, 0.15f);
//
// Start values are read when the tween starts (after its delay). The easing is
// the default one unless set. For any other value, see hl::Tweens::To.

#include <glm/vec3.hpp>

#include "engine/anim/Tweens.h"

namespace hl {

class Transform;

// World position, and one world axis of it (the other two stay as they are).
Tween& Move(Transform& transform, const glm::vec3& end, float duration);
Tween& MoveX(Transform& transform, float end, float duration);
Tween& MoveY(Transform& transform, float end, float duration);
Tween& MoveZ(Transform& transform, float end, float duration);

// Local position, and one local axis of it.
Tween& LocalMove(Transform& transform, const glm::vec3& end, float duration);
Tween& LocalMoveX(Transform& transform, float end, float duration);
Tween& LocalMoveY(Transform& transform, float end, float duration);
Tween& LocalMoveZ(Transform& transform, float end, float duration);

// Local scale; a float is the same scale on every axis.
Tween& Scale(Transform& transform, const glm::vec3& end, float duration);
Tween& Scale(Transform& transform, float end, float duration);

// World or local rotation to Euler angles in degrees: the shortest way, or
// with RotateMode::Beyond360 through the angles themselves, so that a turn
// of -360 about z is a full turn.
Tween& Rotate(Transform& transform, const glm::vec3& endDegrees, float duration,
              RotateMode mode = RotateMode::Shortest);
Tween& LocalRotate(Transform& transform, const glm::vec3& endDegrees, float duration,
                   RotateMode mode = RotateMode::Shortest);

// Shakes the local rotation by up to `strength` degrees and puts it back at
// the end (see Tweens::ShakeRotation).
Tween& ShakeRotation(Transform& transform, float duration, float strength, int vibrato = 10, float randomness = 90.0f,
                     bool fadeOut = true);
Tween& ShakeRotation(Transform& transform, float duration, const glm::vec3& strength, int vibrato = 10,
                     float randomness = 90.0f, bool fadeOut = true);

}  // namespace hl
