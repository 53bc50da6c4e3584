#include "Board/TileGroupController.h"
#include "engine/content/FieldVisitor.h"

void TileGroupController::Awake() {}
bool TileGroupController::HandlesPointer(hl::PointerEventType type) const { (void)type; return false; }
void TileGroupController::OnPointerDown() {}
