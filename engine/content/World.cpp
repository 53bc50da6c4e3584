/*
 * Passes a destroy request to the scene that holds the target, and ignores targets that are
 * neither a GameObject nor a Component.
 */
#include "engine/content/World.h"

namespace hl {

void Destroy(Object* target, float delay) {
    if (target == nullptr || target->IsDestroyed()) {
        return;
    }
    if (auto* object = dynamic_cast<GameObject*>(target)) {
        object->GetScene().Destroy(*object, delay);
    } else if (auto* component = dynamic_cast<Component*>(target)) {
        component->GetScene().Destroy(*component, delay);
    }
}

}  // namespace hl
