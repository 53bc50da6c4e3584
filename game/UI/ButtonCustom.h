#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// Shrinks its UI element while a pointer holds it down.
class ButtonCustom : public hl::Component {
public:
    void OnUIPointerDown(const hl::PointerEventData& event) override;
    void OnUIPointerUp(const hl::PointerEventData& event) override;
    bool HandlesPointer(hl::PointerEventType type) const override;

private:
    bool _isPlaying = false;
};

}  // namespace huelink
