#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace hl {

// Whether the walk from a hit object up to its handler may go on to `parent`.
using PointerBubble = bool (*)(const GameObject& parent);

// For the physics and UI layers: the object that takes a pointer event hit on
// `hit`: `hit` itself when an active, enabled component of it handles the
// event, else its nearest such ancestor; nullptr when none does. With
// `mayBubbleTo`, the walk stops below the first parent it refuses.
GameObject* FindPointerHandler(GameObject& hit, PointerEventType type, PointerBubble mayBubbleTo = nullptr);

// Sends the event to the handling components of FindPointerHandler(hit);
// returns that object, or nullptr when nobody handles it.
GameObject* SendPointerEvent(GameObject& hit, PointerEventType type, const PointerEventData& data = {},
                             PointerBubble mayBubbleTo = nullptr);

}  // namespace hl
