#include "Board/SpawnerController.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/TextMesh.h"

void SpawnerController::Awake() {}
bool SpawnerController::HandlesPointer(hl::PointerEventType type) const { (void)type; return false; }
void SpawnerController::OnPointerDown() {}
void SpawnerController::OnPointerUp() {}
void SpawnerController::OnPointerEnter() {}
void SpawnerController::OnPointerExit() {}

void SpawnerController::Fields(hl::FieldVisitor& v) {
    v.Field("position1", position1);
    v.Field("position2", position2);
    v.Field("position3", position3);
    v.Field("countText", countText);
    v.Field("priceBonus", priceBonus);
}
