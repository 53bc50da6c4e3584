#include "Tutorial/HandController.h"

#include "engine/anim/TransformAnimations.h"
#include "engine/anim/Tweens.h"
#include "engine/graphics/Camera.h"

namespace {

glm::vec3 ScreenPointOf(const hl::Transform& target) {
    const glm::vec3 screen = hl::Camera::Main()->WorldToScreenPoint(target.GetPosition());
    return {screen.x, screen.y, 0.0f};
}

}  // namespace

void HandController::SetTarget(hl::Transform& target) {
    hl::Transform& hand = GetTransform();
    const glm::vec3 end = ScreenPointOf(target);
    hl::Tweens::NewSequence()
        .AppendInterval(0.25f)
        .Append(hl::Scale(hand, 0.85f, 0.25f))
        .Append(hl::Move(hand, end, 1.0f))
        .Append(hl::Scale(hand, 1.0f, 0.25f))
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(GetGameObject().Watch());
}

void HandController::SetSelectOnly(hl::Transform& target) {
    hl::Transform& hand = GetTransform();
    hand.SetPosition(ScreenPointOf(target));
    hl::Scale(hand, 0.85f, 0.4f).SetEase(hl::Ease::Linear).SetLoops(-1, hl::LoopType::Yoyo);
}
