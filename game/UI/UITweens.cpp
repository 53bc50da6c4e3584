#include "UI/UITweens.h"

#include "engine/scene/GameObject.h"

hl::Tween& ScaleTo(hl::GameObject& object, const float scale, const float duration) {
    hl::Transform& transform = object.GetTransform();
    return hl::Tweens::To<glm::vec3>([&transform] { return transform.GetLocalScale(); },
                                     [&transform](const glm::vec3 s) { transform.SetLocalScale(s); },
                                     glm::vec3(scale), duration)
        .SetTarget(object.Watch());
}

hl::Tween& TurnForever(hl::Transform& transform) {
    return hl::Tweens::Rotate([&transform] { return transform.GetLocalRotation(); },
                              [&transform](const glm::quat q) { transform.SetLocalRotation(q); },
                              {0.0f, 0.0f, -360.0f}, 8.0f, hl::RotateMode::Beyond360)
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(transform.GetGameObject().Watch());
}
