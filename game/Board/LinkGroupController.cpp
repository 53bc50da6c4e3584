#include "Board/LinkGroupController.h"
#include "engine/content/FieldVisitor.h"

void LinkGroupController::Awake() {}
void LinkGroupController::Start() {}
void LinkGroupController::OnDestroy() {}

void LinkGroupController::Fields(hl::FieldVisitor& v) {
    v.Field("index", index);
    v.Field("isHidden", isHidden);
    v.Field("linkGroupControllersUnlock", linkGroupControllersUnlock);
}
