#include "Board/DragObject.h"
#include "engine/content/FieldVisitor.h"

void DragObject::Awake() {}
void DragObject::Start() {}
void DragObject::Update() {}
bool DragObject::HandlesPointer(hl::PointerEventType type) const { (void)type; return false; }
void DragObject::OnPointerDown() {}
void DragObject::OnPointerUp() {}
