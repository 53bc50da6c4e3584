#include "engine/ui/Button.h"

#include "engine/content/FieldVisitor.h"

namespace hl {

void Button::AddListener(std::function<void()> listener) {
    if (listener) {
        _listeners.push_back(std::move(listener));
    }
}

void Button::RemoveAllListeners() { _listeners.clear(); }

void Button::Click() {
    if (!interactable || !IsActiveAndEnabled()) {
        return;
    }
    // Copies: a listener may add or remove listeners, or destroy the button.
    const std::vector<PersistentCall> calls = onClick;
    const std::vector<std::function<void()>> listeners = _listeners;
    for (const PersistentCall& call : calls) {
        call.Invoke();
    }
    for (const auto& listener : listeners) {
        listener();
    }
}

bool Button::HandlesPointer(const PointerEventType type) const {
    return type == PointerEventType::UIDown || type == PointerEventType::UIUp;
}

void Button::Fields(FieldVisitor& visitor) {
    visitor.Field("onClick", onClick);
    visitor.Field("interactable", interactable);
}

}  // namespace hl
