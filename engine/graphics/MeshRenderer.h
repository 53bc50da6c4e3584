#pragma once

#include <memory>

#include "engine/graphics/Material.h"
#include "engine/render/RenderList.h"
#include "engine/scene/Component.h"

namespace hl {

// Draws one built-in mesh with the object's transform (the unit mesh scaled,
// turned and placed by it) and a material.
//
// Content fields: "mesh" (Box, Quad, Cylinder, BevelledBox), "material" (a
// material resource path, or null for plain white).
class MeshRenderer : public Component {
public:
    MeshKind mesh = MeshKind::Box;

    // The material as it stands: shared with other renderers until
    // GetMaterial() is called.
    const std::shared_ptr<Material>& GetSharedMaterial() const { return _material; }
    // Puts `material` on this renderer, shared (a later GetMaterial() copies it).
    void SetSharedMaterial(std::shared_ptr<Material> material);
    // Replaces the material, as the game does when a colour changes.
    void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }
    // This renderer's own material: on the first call a copy of the shared
    // one (or a white one) is made, so changing it changes only this renderer.
    Material& GetMaterial();
    bool HasOwnMaterial() const { return _ownsMaterial; }

    // What gets drawn: the material's values, or white opaque without one.
    glm::vec4 DrawColor() const;
    bool DrawTransparent() const;
    int DrawRenderQueue() const;

    void Fields(FieldVisitor& visitor) override;

private:
    std::shared_ptr<Material> _material;
    bool _ownsMaterial = false;
};

// The content names of MeshKind; once per process.
void RegisterMeshKind();

}  // namespace hl
