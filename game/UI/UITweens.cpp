/*
 * Builds the tweens the UI code shares. Each helper pairs a getter and a setter for one property,
 * and returns the tween by reference so that callers can add OnComplete or put it in a sequence.
 * Each tween's target is a Watch on the object that owns the property.
 */
#include "UI/UITweens.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

hl::Tween& AnchorMinTo(hl::RectTransform& rect, const glm::vec2& end, const float duration) {
    // The lambdas hold a plain reference to the rect, not a copy, so they may run only while it
    // exists.
    return hl::Tweens::To<glm::vec2>([&rect] { return rect.GetAnchorMin(); },
                                     [&rect](const glm::vec2 v) { rect.SetAnchorMin(v); }, end, duration)
        .SetTarget(rect.GetGameObject().Watch());
}

hl::Tween& AnchorMaxTo(hl::RectTransform& rect, const glm::vec2& end, const float duration) {
    return hl::Tweens::To<glm::vec2>([&rect] { return rect.GetAnchorMax(); },
                                     [&rect](const glm::vec2 v) { rect.SetAnchorMax(v); }, end, duration)
        .SetTarget(rect.GetGameObject().Watch());
}

// Touches only the alpha, so red, green and blue can change during the fade.
hl::Tween& FadeTo(hl::Graphic& graphic, const float alpha, const float duration) {
    return hl::Tweens::To<float>([&graphic] { return graphic.color.a; },
                                 [&graphic](const float a) { graphic.color.a = a; }, alpha, duration)
        .SetTarget(graphic.GetGameObject().Watch());
}

// The end scale is absolute and the same on all three axes, not a multiple of the present scale.
hl::Tween& ScaleTo(hl::GameObject& object, const float scale, const float duration) {
    hl::Transform& transform = object.GetTransform();
    return hl::Tweens::To<glm::vec3>([&transform] { return transform.GetLocalScale(); },
                                     [&transform](const glm::vec3 s) { transform.SetLocalScale(s); }, glm::vec3(scale),
                                     duration)
        .SetTarget(object.Watch());
}

hl::Tween& TurnForever(hl::Transform& transform) {
    // One turn of 360 degrees in 8 s, or 45 degrees a second, looped without end. Beyond360
    // matters because the end orientation equals the start, and linear easing keeps the speed even
    // across each restart.
    return hl::Tweens::Rotate([&transform] { return transform.GetLocalRotation(); },
                              [&transform](const glm::quat q) { transform.SetLocalRotation(q); }, {0.0f, 0.0f, -360.0f},
                              8.0f, hl::RotateMode::Beyond360)
        .SetEase(hl::Ease::Linear)
        .SetLoops(-1, hl::LoopType::Restart)
        .SetTarget(transform.GetGameObject().Watch());
}

}  // namespace huelink
