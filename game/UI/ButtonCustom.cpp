/*
 * Tweens the element's scale to 0.85 on pointer down and to 1 on pointer up, 0.15 s each;
 * HandlesPointer asks for just these two events.
 */
#include "UI/ButtonCustom.h"

#include "UI/UITweens.h"

namespace huelink {

void ButtonCustom::OnUIPointerDown(const hl::PointerEventData& event) {
    (void)event;
    (void)_isPlaying;
    ScaleTo(GetGameObject(), 0.85f, 0.15f);
}

void ButtonCustom::OnUIPointerUp(const hl::PointerEventData& event) {
    (void)event;
    ScaleTo(GetGameObject(), 1.0f, 0.15f);
}

bool ButtonCustom::HandlesPointer(const hl::PointerEventType type) const {
    return type == hl::PointerEventType::UIDown || type == hl::PointerEventType::UIUp;
}

}  // namespace huelink
