#include "Board/BlockController.h"

#include "Board/BlockGroupController.h"
#include "Board/BlockHelper.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/physics/BoxCollider.h"

namespace {
constexpr float kSelectScale = 0.75f;
constexpr float kSelectDuration = 0.1f;
}  // namespace

void BlockController::Awake() {
    _initialScale = GetTransform().GetLocalScale();
    _outline = GetComponentInChildren<hl::Outline>();
    _collider = GetComponent<hl::BoxCollider>();
    _blockGroupController = GetComponentInParent<BlockGroupController>();
    _meshRenderer = GetComponentInChildren<hl::MeshRenderer>();
}

void BlockController::Start() { _savedColor = colorType; }

void BlockController::Select() { hl::Scale(GetTransform(), _initialScale * kSelectScale, kSelectDuration); }

void BlockController::Deselect() { hl::Scale(GetTransform(), _initialScale, kSelectDuration); }

void BlockController::SetColor(const ColorType colorT) {
    colorType = colorT;
    if (_meshRenderer) {
        _meshRenderer->SetMaterial(BlockHelper::GetMaterialByColor(colorT, false));
    }
}

void BlockController::EnableOutline() {
    if (_outline) {
        _outline->SetEnabled(true);
    }
}

void BlockController::DisableOutline() {
    if (_outline) {
        _outline->SetEnabled(false);
    }
}

void BlockController::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void BlockController::DisableCollider() {
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void BlockController::Fields(hl::FieldVisitor& v) { v.Field("colorType", colorType); }
