#pragma once

#include <functional>
#include <vector>

#include "engine/content/PersistentCall.h"
#include "engine/scene/Component.h"

namespace hl {

// A click target: a UI pointer down and up on the same button (the up may
// come from any graphic below it) is a click while the button is enabled and
// interactable. A click runs the calls bound in content (onClick), then the
// listeners added at run time, in the order they were added.
class Button : public Component {
public:
    std::vector<PersistentCall> onClick;  // content: [{ "target": id, "method": "Type.Method" }]
    bool interactable = true;

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { interactable = value; }

    // Run-time listeners; RemoveAllListeners() leaves the bound calls.
    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    int GetListenerCount() const { return static_cast<int>(_listeners.size()); }

    // What a click does; the UI layer calls it. Nothing when not interactable.
    void Click();

    // The button is the target of UI pointer events below it.
    bool HandlesPointer(PointerEventType type) const override;

    void Fields(FieldVisitor& visitor) override;

private:
    std::vector<std::function<void()>> _listeners;
};

}  // namespace hl
