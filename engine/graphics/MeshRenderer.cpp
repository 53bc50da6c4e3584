/*
 * Holds a renderer's material under copy-on-write: it stays shared until GetMaterial() hands out a
 * mutable reference, and the Draw getters read whichever one is held.
 */
#include "engine/graphics/MeshRenderer.h"

#include "engine/content/EnumRegistry.h"
#include "engine/content/FieldVisitor.h"

namespace hl {

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    _material = std::move(material);
    // Clearing the flag makes the next GetMaterial() copy again; left set, edits would reach a
    // material that others may hold.
    _ownsMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!_ownsMaterial) {
        // Later calls return this same copy. The reference is good only while the renderer keeps
        // it, as SetSharedMaterial() lets go of it.
        _material = _material ? std::make_shared<Material>(*_material) : std::make_shared<Material>();
        _ownsMaterial = true;
    }
    return *_material;
}

glm::vec4 MeshRenderer::DrawColor() const { return _material ? _material->color : glm::vec4(1.0f); }

bool MeshRenderer::DrawTransparent() const { return _material && _material->transparent; }

int MeshRenderer::DrawRenderQueue() const { return _material ? _material->renderQueue : Material::kOpaqueQueue; }

void MeshRenderer::Fields(FieldVisitor& visitor) {
    visitor.Field("mesh", mesh);
    // A copy of this renderer shares the material; it makes its own copy on
    // its first GetMaterial().
    visitor.Field("material", _material);
}

void RegisterMeshKind() {
    EnumRegistry::Register<MeshKind>("MeshKind", {{"Box", MeshKind::Box},
                                                  {"Quad", MeshKind::Quad},
                                                  {"Cylinder", MeshKind::Cylinder},
                                                  {"BevelledBox", MeshKind::BevelledBox}});
}

}  // namespace hl
