#include "Board/BlockGroupController.h"
#include "engine/content/FieldVisitor.h"

void BlockGroupController::Awake() {}
void BlockGroupController::OnDestroy() {}

void BlockGroupController::Fields(hl::FieldVisitor& v) {
    v.Field("columnIndex", columnIndex);
    v.Field("orientationType", orientationType);
}
