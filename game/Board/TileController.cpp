#include "Board/TileController.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/MeshRenderer.h"

void TileController::Awake() {}
void TileController::OnTriggerEnter(hl::Component& other) { (void)other; }
void TileController::OnTriggerExit(hl::Component& other) { (void)other; }

void TileController::Fields(hl::FieldVisitor& v) {
    v.Field("model", model);
    v.Field("isReverseLink", isReverseLink);
}
