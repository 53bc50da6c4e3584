#pragma once

// Animations of the screens' elements, bound to the animated object:
// destroying it stops them without their completion.

#include <glm/vec2.hpp>

#include "engine/anim/Tweens.h"

namespace hl {
class GameObject;
class Graphic;
class RectTransform;
class Transform;
}  // namespace hl

namespace huelink {

hl::Tween& AnchorMinTo(hl::RectTransform& rect, const glm::vec2& end, float duration);
hl::Tween& AnchorMaxTo(hl::RectTransform& rect, const glm::vec2& end, float duration);
// The alpha of the graphic's colour.
hl::Tween& FadeTo(hl::Graphic& graphic, float alpha, float duration);
// A uniform local scale.
hl::Tween& ScaleTo(hl::GameObject& object, float scale, float duration);
// An endless turn about z: -360 degrees in 8 s at an even pace.
hl::Tween& TurnForever(hl::Transform& transform);

}  // namespace huelink
