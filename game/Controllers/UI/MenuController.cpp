/*
 * Switches a screen's content object on and off as a whole, for subclasses to extend or to call as
 * the last step of their own hide.
 */
#include "Controllers/UI/MenuController.h"

#include "engine/content/FieldVisitor.h"

namespace huelink {

void MenuController::Awake() { _canvas = GetComponent<hl::Canvas>(); }

void MenuController::Show(const bool isAnimate) {
    (void)isAnimate;
    content->SetActive(true);
}

void MenuController::Hide(const std::function<void()> onHide) {
    // Off before the callback, so onHide already finds the screen gone.
    content->SetActive(false);
    if (onHide) {
        onHide();
    }
}

void MenuController::Fields(hl::FieldVisitor& visitor) { visitor.Field("content", content); }

}  // namespace huelink
