/*
 * Slides a step layout along x with delayed tweens, either in to rest at 0 or far out to the left,
 * where it is destroyed.
 */
#include "Board/StepController.h"

#include "engine/anim/TransformAnimations.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kSlideDelay = 0.5f;
constexpr float kSlideDuration = 0.5f;
constexpr float kShowX = -2.0f;
constexpr float kSettleDuration = 0.1f;
constexpr float kHideX = -50.0f;
}  // namespace

void StepController::Show() {
    hl::Transform& transform = GetTransform();
    // The elastic tween starts once the first slide has stopped at -2, so the step rests at 0
    // about 0.5 + 0.5 + 0.1 = 1.1 s after the call.
    hl::MoveX(transform, kShowX, kSlideDuration).SetDelay(kSlideDelay).OnComplete([&transform] {
        hl::MoveX(transform, 0.0f, kSettleDuration).SetEase(hl::Ease::OutElastic);
    });
}

void StepController::Hide() {
    const hl::Ref<StepController> self(this);
    hl::MoveX(GetTransform(), kHideX, kSlideDuration).SetDelay(kSlideDelay).OnComplete([self] {
        self->GetScene().Destroy(self->GetGameObject());
    });
}

}  // namespace huelink
