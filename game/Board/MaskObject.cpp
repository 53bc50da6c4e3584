#include "Board/MaskObject.h"
#include "engine/content/FieldVisitor.h"

void MaskObject::Start() {}

void MaskObject::Update() {}

void MaskObject::Fields(hl::FieldVisitor& v) {
    v.Field("ObjMasked", ObjMasked);
}
