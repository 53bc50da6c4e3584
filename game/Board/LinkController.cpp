/*
 * Carries a block colour along a bar from one tile to another and later removes the link. Start
 * registers the link with its group and measures the bar at full length, which Fill needs for its
 * scale and centre. Fill marks the link done at once, passes the colour to the far tile, grows the
 * bar, then plays the effects and calls back. Clear shrinks the whole link and has the group drop
 * and destroy it.
 */
#include "Board/LinkController.h"

#include "Board/BlockController.h"
#include "Board/BlockHelper.h"
#include "Board/LinkGroupController.h"
#include "Board/TileController.h"
#include "Sound/SoundManager.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kFillDuration = 0.35f;
constexpr float kClearDuration = 0.15f;
constexpr float kExplosionVolume = 0.7f;
constexpr char kSpawnLinkPath[] = "Prefabs/ParticleSystem/SpawnLink/";

// The colour a link carries from a tile: its block's, else its forced one.
ColorType PivotColor(const TileController& tile) {
    const hl::Ref<BlockController> block = tile.GetBlockController();
    return block ? block->colorType : tile.GetForcedColor();
}
}  // namespace

void LinkController::Awake() {
    _linkGroupController = GetComponentInParent<LinkGroupController>();
    _soundManager = GetScene().FindObjectOfType<SoundManager>();
}

void LinkController::Start() {
    if (_linkGroupController) {
        _linkGroupController->AddLinkController(hl::Ref<LinkController>(this));
    }
    if (fill) {
        // Measured before Fill sets the length to 0; a later reading would give the animated
        // length, not the full one.
        scaleZMax = fill->GetTransform().GetLocalScale().z;
    }
}

void LinkController::Fill(const hl::Ref<TileController> pivotTile, std::function<void()> onEnd) {
    // One fill per link: a repeated call returns here and its onEnd is not called.
    if (_isDone) {
        return;
    }
    const hl::Ref<TileController> other = pivotTile == tile1 ? tile2 : tile1;
    const ColorType color = PivotColor(*pivotTile);
    if (other) {
        // The far tile takes the forced colour before the bar moves, so PivotColor can already
        // answer for it when it holds no block.
        other->SetForcedColor(color);
    }
    _isDone = true;
    const float coef = pivotTile->isReverseLink ? -1.0f : 1.0f;
    SetFillZScal(0.0f);
    SetFillZPosition(0.5f * scaleZMax * coef);
    SetFillColor(color);
    const hl::Ref<LinkController> self(this);
    hl::Tweens::To<float>([] { return 0.0f; },
                          [self, coef](const float ratio) {
                              if (!self) {
                                  return;
                              }
                              self->SetFillZScal(ratio * self->scaleZMax);
                              // The centre moves as the bar grows, which keeps one end still. With
                              // scaleZMax 2, coef 1 and a mesh one unit long centred on its
                              // origin, ratio 0.25 gives length 0.5 and centre -0.75, so the bar
                              // spans -1 to -0.5; ratio 1 gives centre 0 and spans -1 to 1. A coef
                              // of -1 mirrors this.
                              self->SetFillZPosition((0.5f * self->scaleZMax * ratio - 0.5f * self->scaleZMax) * coef);
                          },
                          1.0f, kFillDuration)
        .SetTarget(GetGameObject().Watch())
        .OnComplete([self, other, color, onEnd] {
            const std::shared_ptr<hl::Template> particle =
                hl::Resources::LoadTemplate(kSpawnLinkPath + BlockHelper::GetNameByColorType(color));
            hl::Instantiate(*particle, &self->GetTransform());
            if (self->_soundManager) {
                self->_soundManager->PlaySound(SoundManager::Sound::EXPLOSION_MATCH, false, 1.0f, kExplosionVolume);
            }
            if (other) {
                other->SetColor(color, true);
            }
            // Runs last, so the callback finds the far tile already coloured.
            if (onEnd) {
                onEnd();
            }
        });
}

void LinkController::Clear() {
    const hl::Ref<LinkController> self(this);
    hl::Scale(GetTransform(), 0.0f, kClearDuration).OnComplete([self] {
        if (self->_linkGroupController) {
            // The group both unlists the link and destroys its object, so only a link without a
            // group destroys itself.
            self->_linkGroupController->RemoveLinkController(self);
        } else {
            self->GetScene().Destroy(self->GetGameObject());
        }
    });
}

hl::Ref<TileController> LinkController::GetLinkedTile(const hl::Ref<TileController>& pivotTile) const {
    if (pivotTile == tile1) {
        return tile2;
    }
    if (pivotTile == tile2) {
        return tile1;
    }
    // A tile at neither end gives null, so callers have to test the result.
    return nullptr;
}

void LinkController::SetFillColor(const ColorType colorType) {
    if (fill) {
        fill->SetMaterial(BlockHelper::GetMaterialByColor(colorType, false));
    }
}

void LinkController::SetBackgroundColor(const ColorType colorType) {
    if (background) {
        background->SetMaterial(BlockHelper::GetMaterialByColor(colorType, false));
    }
}

void LinkController::SetFillZScal(const float zScale) {
    if (!fill) {
        return;
    }
    hl::Transform& transform = fill->GetTransform();
    glm::vec3 scale = transform.GetLocalScale();
    // Only z is replaced; the bar keeps its width and height.
    scale.z = zScale;
    transform.SetLocalScale(scale);
}

void LinkController::SetFillZPosition(const float zPosition) {
    if (!fill) {
        return;
    }
    hl::Transform& transform = fill->GetTransform();
    glm::vec3 position = transform.GetLocalPosition();
    position.z = zPosition;
    transform.SetLocalPosition(position);
}

void LinkController::Fields(hl::FieldVisitor& v) {
    v.Field("tile1", tile1);
    v.Field("tile2", tile2);
    v.Field("fill", fill);
    v.Field("background", background);
}

}  // namespace huelink
