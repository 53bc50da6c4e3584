/*
 * At Start, gives the materials of the listed objects a fixed render queue, and does nothing per
 * frame.
 */
#include "Board/MaskObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/graphics/MeshRenderer.h"

namespace huelink {

void MaskObject::Start() {
    for (const hl::Ref<hl::GameObject>& object : ObjMasked) {
        // Empty entries, and below them objects without a renderer, are skipped.
        if (!object) {
            continue;
        }
        const hl::Ref<hl::MeshRenderer> renderer = object->GetComponent<hl::MeshRenderer>();
        if (renderer) {
            renderer->GetMaterial().renderQueue = kMaskRenderQueue;
        }
    }
}

void MaskObject::Update() {}

void MaskObject::Fields(hl::FieldVisitor& v) { v.Field("ObjMasked", ObjMasked); }

}  // namespace huelink
