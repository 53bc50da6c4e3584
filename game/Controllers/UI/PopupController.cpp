/*
 * Slides a popup's panel in and out by its anchors and tells the subclass when a slide has ended.
 * Open and Close share the _slide handle: each kills the running slide before it stores its own.
 * Both do nothing without a panel.
 */
#include "Controllers/UI/PopupController.h"

#include "UI/UITweens.h"
#include "engine/anim/Tweens.h"
#include "engine/content/FieldVisitor.h"

namespace huelink {

namespace {

constexpr float kSlide = 0.15f;

}  // namespace

void PopupController::Start() {
    if (closeButton) {
        // Cleared first, so that the button ends up with this one listener.
        closeButton->RemoveAllListeners();
        closeButton->AddListener([this] { Close(); });
    }
}

void PopupController::OnDestroy() {
    if (closeButton) {
        closeButton->RemoveAllListeners();
    }
}

void PopupController::Open() {
    // A popup without a panel (a test scene of the board) neither opens nor closes.
    if (!content) {
        return;
    }
    content->GetGameObject().SetActive(true);
    _slide.Kill();
    _slide = Slide({0.0f, 0.0f}, {1.0f, 1.0f}).OnComplete([this] { OnOpened(); });
}

void PopupController::Close() {
    if (!content) {
        return;
    }
    _slide.Kill();
    // Both anchors rise by 1, one full parent height, so the panel ends just above the view. It
    // stays active until then, or the slide wouldn't be seen.
    _slide = Slide({0.0f, 1.0f}, {1.0f, 2.0f}).OnComplete([this] {
        content->GetGameObject().SetActive(false);
        OnClosed();
    });
}

hl::Sequence& PopupController::Slide(const glm::vec2& anchorMin, const glm::vec2& anchorMax) {
    return hl::Tweens::NewSequence()
        .Insert(0.0f, AnchorMinTo(*content, anchorMin, kSlide))
        .Insert(0.0f, AnchorMaxTo(*content, anchorMax, kSlide))
        .SetTarget(GetGameObject().Watch());
}

void PopupController::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("content", content);
    visitor.Field("closeButton", closeButton);
}

}  // namespace huelink
