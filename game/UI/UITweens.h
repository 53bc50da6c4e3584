#pragma once

// Animations of the game's screens that the UI layer does not name, bound to
// the animated object: destroying it stops them without completion.

#include "engine/anim/Tweens.h"

namespace hl {
class GameObject;
class Transform;
}  // namespace hl

// A uniform local scale.
hl::Tween& ScaleTo(hl::GameObject& object, float scale, float duration);
// An endless turn about z: -360 degrees in 8 s at an even pace.
hl::Tween& TurnForever(hl::Transform& transform);
