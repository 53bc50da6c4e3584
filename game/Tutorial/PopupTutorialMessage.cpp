#include "Tutorial/PopupTutorialMessage.h"

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/ui/Text.h"

namespace huelink {

void PopupTutorialMessage::Update() {
    // Every tap while the object is active, also once the panel is closed.
    if (hl::Input::GetMouseButtonDown(0)) {
        Close();
    }
}

void PopupTutorialMessage::Fields(hl::FieldVisitor& visitor) {
    PopupController::Fields(visitor);
    visitor.Field("title", title);
}

}  // namespace huelink
