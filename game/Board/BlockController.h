#pragma once

#include <glm/vec3.hpp>

#include "Models/ColorType.h"
#include "engine/scene/Component.h"

namespace hl {
class BoxCollider;
class MeshRenderer;
class Outline;
}  // namespace hl
class BlockGroupController;

// One coloured block of a block group.
class BlockController : public hl::Component {
public:
    ColorType colorType = ColorType::NONE;

    void Awake() override;
    void Start() override;

    void Select();
    void Deselect();
    hl::Ref<BlockGroupController> GetBlockGroupController() const { return _blockGroupController; }
    void SetColor(ColorType colorT);
    void EnableOutline();
    void DisableOutline();
    ColorType GetSavedColor() const { return _savedColor; }
    void EnableCollider();
    void DisableCollider();

    void Fields(hl::FieldVisitor& visitor) override;

private:
    ColorType _savedColor = ColorType::NONE;
    glm::vec3 _initialScale{1.0f};
    hl::Ref<hl::MeshRenderer> _meshRenderer;
    hl::Ref<BlockGroupController> _blockGroupController;
    hl::Ref<hl::Outline> _outline;
    hl::Ref<hl::BoxCollider> _collider;
};
