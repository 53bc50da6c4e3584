#include "Board/BlockController.h"
#include "engine/content/FieldVisitor.h"

void BlockController::Awake() {}
void BlockController::Start() {}

void BlockController::Fields(hl::FieldVisitor& v) {
    v.Field("colorType", colorType);
}
