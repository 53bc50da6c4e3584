/*
 * Tracks the block over one tile through trigger events, colours the tile, and on a drop flies the
 * block in and fills the links. The enter and exit handlers keep _blockController and _isPreFill,
 * which the tile group reads to decide on and draw its preview. Assign animates the recorded block
 * and then calls FillLink, which passes from tile to tile along links that are not done.
 */
#include "Board/TileController.h"

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/BlockHelper.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/TileGroupController.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/BoxCollider.h"

namespace huelink {

namespace {
constexpr float kFlyDuration = 0.15f;
constexpr float kSettledHeight = 0.125f;
constexpr float kPulseScale = 1.25f;
constexpr float kPulseDuration = 0.05f;
constexpr char kBlockTag[] = "Block";
}  // namespace

void TileController::Awake() {
    _tileGroupController = GetComponentInParent<TileGroupController>();
    _collider = GetComponent<hl::BoxCollider>();
}

void TileController::OnTriggerEnter(hl::Component& other) {
    if (!other.GetGameObject().CompareTag(kBlockTag)) {
        return;
    }
    const hl::Ref<BlockController> block = other.GetComponent<BlockController>();
    if (!block) {
        return;
    }
    // Block and flag are set before the group is asked, because the group's check and its preview
    // read them back from this tile.
    _blockController = block;
    _isPreFill = true;
    // Only once all tiles of the group are covered is the preview drawn and the block group told
    // which tile group lies under it.
    if (_tileGroupController && _tileGroupController->IsTotallyPreFill()) {
        _tileGroupController->PreviewBlockGroup();
        const hl::Ref<BlockGroupController> group = block->GetBlockGroupController();
        if (group.Get() != nullptr) {
            group->SetTileGroupController(_tileGroupController);
        }
    }
}

void TileController::OnTriggerExit(hl::Component& other) {
    if (!other.GetGameObject().CompareTag(kBlockTag)) {
        return;
    }
    // A tile with a forced colour keeps its recorded block after the exit, so only _isPreFill
    // tells whether a block is still over it.
    if (_forcedColor == ColorType::NONE) {
        _blockController = nullptr;
    }
    _isPreFill = false;
    if (_tileGroupController) {
        _tileGroupController->PreviewBlockGroup();
    }
    const hl::Ref<BlockController> block = other.GetComponent<BlockController>();
    if (block) {
        const hl::Ref<BlockGroupController> group = block->GetBlockGroupController();
        if (group.Get() != nullptr) {
            // One block leaving one tile is enough for the whole block group to lose its target.
            group->SetTileGroupController(nullptr);
        }
    }
}

void TileController::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void TileController::DisableCollider() {
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void TileController::SetColor(const ColorType colorType, const bool IsTransparent) {
    if (!model) {
        return;
    }
    // A forced colour wins over the requested one, so it has to be reset to NONE before the tile
    // can show anything else.
    const ColorType shown = _forcedColor != ColorType::NONE ? _forcedColor : colorType;
    model->SetMaterial(BlockHelper::GetMaterialByColor(shown, IsTransparent));
}

void TileController::Assign(std::function<void()> onEnd) {
    if (!_blockController) {
        return;
    }
    hl::Transform& block = _blockController->GetTransform();
    hl::Transform& tile = GetTransform();
    // As a child of the tile, the settled block can be found later, when the tile bursts in the
    // block's colour.
    block.SetParent(&tile, true);
    const glm::vec3 tilePosition = tile.GetPosition();
    hl::MoveZ(block, tilePosition.z, kFlyDuration);
    hl::MoveY(block, kSettledHeight, kFlyDuration);
    hl::MoveX(block, tilePosition.x, kFlyDuration);
    const hl::Ref<TileController> self(this);
    // The chain takes 0.15 s of flight, 0.05 s up to 1.25 and 0.05 s back to 1, 0.25 s in all.
    // Filling of the links starts before onEnd is called.
    hl::Scale(block, tile.GetLocalScale(), kFlyDuration).OnComplete([self, &block, onEnd] {
        hl::Scale(block, kPulseScale, kPulseDuration).OnComplete([self, &block, onEnd] {
            hl::Scale(block, 1.0f, kPulseDuration).OnComplete([self, onEnd] {
                if (self) {
                    self->FillLink();
                }
                if (onEnd) {
                    onEnd();
                }
            });
        });
    });
}

void TileController::FillLink() {
    if (!_tileGroupController) {
        return;
    }
    const hl::Ref<LinkGroupController> linkGroup = _tileGroupController->GetLinkGroupController();
    if (linkGroup.Get() == nullptr) {
        return;
    }
    const hl::Ref<TileController> self(this);
    for (const hl::Ref<LinkController>& link : linkGroup->GetLinksControllersByTile(self)) {
        // Done links are skipped, so the walk ends at a tile that has none left to fill.
        if (!link || link->IsDone()) {
            continue;
        }
        // The callback may run after the loop's list is gone, so it keeps its own handle to the
        // link.
        const hl::Ref<LinkController> filled = link;
        link->Fill(self, [filled, self] {
            const hl::Ref<TileController> next = filled->GetLinkedTile(self);
            if (next) {
                next->FillLink();
            }
        });
    }
}

void TileController::Fields(hl::FieldVisitor& v) {
    v.Field("model", model);
    v.Field("isReverseLink", isReverseLink);
}

}  // namespace huelink
