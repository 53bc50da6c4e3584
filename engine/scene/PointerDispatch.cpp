/*
 * Finds the object that answers a pointer event, starting at the hit one and climbing its parents,
 * then delivers the event to that object's components. The same test picks the object and its
 * receivers.
 */
#include "engine/scene/PointerDispatch.h"

#include <vector>

namespace hl {

namespace {

bool Handles(const Component& component, PointerEventType type) {
    return !component.IsDestroyed() && component.IsActiveAndEnabled() && component.HandlesPointer(type);
}

void Deliver(Component& component, PointerEventType type, const PointerEventData& data) {
    switch (type) {
    case PointerEventType::Down: component.OnPointerDown(); break;
    case PointerEventType::Up: component.OnPointerUp(); break;
    case PointerEventType::Enter: component.OnPointerEnter(); break;
    case PointerEventType::Exit: component.OnPointerExit(); break;
    case PointerEventType::UIDown: component.OnUIPointerDown(data); break;
    case PointerEventType::UIUp: component.OnUIPointerUp(data); break;
    }
}

}  // namespace

// Returns the nearest object with a handling component, or null. Without `mayBubbleTo` every
// ancestor may be tried.
GameObject* FindPointerHandler(GameObject& hit, PointerEventType type, const PointerBubble mayBubbleTo) {
    for (Transform* t = &hit.GetTransform(); t != nullptr; t = t->GetParent()) {
        GameObject& object = t->GetGameObject();
        // The hit object itself is never put to the test. A refusal ends the climb: with a refused
        // parent, a willing grandparent is not reached.
        if (&object != &hit && mayBubbleTo != nullptr && !mayBubbleTo(object)) {
            return nullptr;
        }
        for (const auto& component : object.GetAllComponents()) {
            if (Handles(*component, type)) {
                return &object;
            }
        }
    }
    return nullptr;
}

GameObject* SendPointerEvent(GameObject& hit, PointerEventType type, const PointerEventData& data,
                             const PointerBubble mayBubbleTo) {
    GameObject* handler = FindPointerHandler(hit, type, mayBubbleTo);
    if (handler == nullptr) {
        return nullptr;
    }
    // Ref copies: a handler may add or destroy components.
    std::vector<Ref<Component>> receivers;
    // The list is fixed before the first call, so a component added by a handler misses this
    // event.
    for (const auto& component : handler->GetAllComponents()) {
        if (Handles(*component, type)) {
            receivers.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& receiver : receivers) {
        // Reads as none if an earlier receiver destroyed this one.
        if (receiver) {
            Deliver(*receiver, type, data);
        }
    }
    return handler;
}

}  // namespace hl
