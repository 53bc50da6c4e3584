#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace hl {

// For the physics and UI layers: the object that takes a pointer event hit on
// `hit`: `hit` itself when an active, enabled component of it handles the
// event, else its nearest such ancestor; nullptr when none does.
GameObject* FindPointerHandler(GameObject& hit, PointerEventType type);

// Sends the event to the handling components of FindPointerHandler(hit);
// returns that object, or nullptr when nobody handles it.
GameObject* SendPointerEvent(GameObject& hit, PointerEventType type, const PointerEventData& data = {});

}  // namespace hl
