/*
 * Passes the transform to the engine's rotation shake with the fixed settings below and returns
 * the tween it creates.
 */
#include "Utils/RefusalShake.h"

#include "engine/anim/TransformAnimations.h"

namespace huelink {

namespace {
constexpr float kDuration = 0.5f;
constexpr float kStrength = 5.0f;
constexpr int kVibrato = 5;
constexpr float kRandomness = 0.0f;
}  // namespace

hl::Tween& ShakeRefusal(hl::Transform& transform) {
    return hl::ShakeRotation(transform, kDuration, kStrength, kVibrato, kRandomness, true);
}

}  // namespace huelink
