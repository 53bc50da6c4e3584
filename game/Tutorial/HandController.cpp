/*
 * Animates the hand with endless tweens at the screen points of scene objects. Both setters work
 * out the screen point once, at the call: a target or camera that moves later is not followed.
 */
#include "Tutorial/HandController.h"

#include "engine/anim/TransformAnimations.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Transform.h"

namespace huelink {

namespace {
constexpr float kPause = 0.25f;
constexpr float kPressScale = 0.85f;
constexpr float kPressDuration = 0.25f;
constexpr float kMoveDuration = 1.0f;
constexpr float kPulseDuration = 0.4f;

// Without a main camera the target's world position stands in for the screen point.
glm::vec3 ScreenPointOf(const hl::Transform& target) {
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    return camera ? camera->WorldToScreenPoint(target.GetPosition()) : target.GetPosition();
}
}  // namespace

void HandController::SetTarget(const hl::Transform& target, const glm::vec2& heldOffset) {
    hl::Transform& hand = GetTransform();
    // The hand is not placed here: each pass starts where it already stands, and lasts 0.25 + 0.25
    // + 1 + 0.25 = 1.75 s.
    const glm::vec3 end = ScreenPointOf(target) - glm::vec3(heldOffset, 0.0f);
    // Every pass rewinds the hand to where and how big it was at the start.
    hl::Tweens::NewSequence()
        .AppendInterval(kPause)
        .Append(hl::Scale(hand, kPressScale, kPressDuration))
        .Append(hl::Move(hand, end, kMoveDuration))
        .Append(hl::Scale(hand, 1.0f, kPressDuration))
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(GetGameObject().Watch());
}

void HandController::SetSelectOnly(const hl::Transform& target) {
    hl::Transform& hand = GetTransform();
    hand.SetPosition(ScreenPointOf(target));
    hl::Scale(hand, kPressScale, kPulseDuration).SetEase(hl::Ease::Linear).SetLoops(-1, hl::LoopType::Yoyo);
}

}  // namespace huelink
