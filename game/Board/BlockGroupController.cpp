/*
 * Runs a group of blocks from being dealt, through selection and dragging, to its drop on a tile
 * group. Most calls are passed on to the blocks gathered in Awake, skipping those that are gone.
 * The current target is stored from outside through SetTileGroupController, and AssignToTileGroup
 * acts on whatever is there at the drop. A drop takes the group out of the spawner first, then
 * hands the target a callback that uncovers the next group of the column and destroys this one.
 */
#include "Board/BlockGroupController.h"

#include "Board/BlockController.h"
#include "Board/BoardController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "Board/TileGroupController.h"
#include "Global/DataState.h"
#include "Models/BlockGroup.h"
#include "Tutorial/TutorialManager.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {
constexpr float kPulseScale = 1.2f;
constexpr float kPulseDuration = 0.15f;
}  // namespace

void BlockGroupController::Awake() {
    _boardController = GetScene().FindObjectOfType<BoardController>();
    _spawnerController = GetScene().FindObjectOfType<SpawnerController>();
    _blockControllers = GetComponentsInChildren<BlockController>();
    _dragObject = GetComponent<DragObject>();
    _collider = GetComponent<hl::BoxCollider>();
}

// A dropped group has already left the spawner in AssignToTileGroup, so the removal here can be
// the second one for the same group.
void BlockGroupController::OnDestroy() {
    const hl::Ref<SpawnerController> spawner = GetScene().FindObjectOfType<SpawnerController>();
    if (spawner) {
        spawner->RemoveBlockGroupController(this);
    }
}

void BlockGroupController::SetData(const BlockGroup& blockGroup) {
    const std::vector<ColorType>& colors = *blockGroup.colorTypes;
    // The shorter list decides: with three blocks and two colours, the third block keeps the
    // colour it had. colorTypes itself must not be null.
    for (std::size_t i = 0; i < _blockControllers.size() && i < colors.size(); ++i) {
        _blockControllers[i]->SetColor(colors[i]);
    }
}

void BlockGroupController::Select() {
    if (_boardController) {
        _boardController->SetBlockGroupSelected(hl::Ref<BlockGroupController>(this));
    }
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (block) {
            block->Select();
        }
    }
}

void BlockGroupController::Deselect() {
    if (_boardController) {
        // Clears the board's selection without checking that it was this group.
        _boardController->SetBlockGroupSelected(nullptr);
    }
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (block) {
            block->Deselect();
        }
    }
}

void BlockGroupController::FollowDrawnPoints() {
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (block) {
            block->FollowDrawnPoint();
        }
    }
}

void BlockGroupController::SenseWhereDrawn() {
    // The colliders have to be moved first, or the contacts would be worked out from where the
    // blocks were last drawn.
    FollowDrawnPoints();
    std::vector<const hl::BoxCollider*> colliders;
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (block && block->GetCollider() != nullptr) {
            colliders.push_back(block->GetCollider());
        }
    }
    hl::UpdateContacts(GetScene(), colliders);
}

void BlockGroupController::AssignToTileGroup() {
    // Outside play a drop is ignored altogether: the group is not even deselected, and its target
    // stays set.
    if (DataState::GameState != GameState::IN_GAME) {
        return;
    }
    // No target under the group: it only goes back to its unselected look, and stays in the
    // spawner.
    if (!_tileGroupController) {
        Deselect();
        return;
    }
    // Read once, so the tile group found at the drop is the one assigned, whatever the calls below
    // do to _tileGroupController.
    const hl::Ref<TileGroupController> target = _tileGroupController;
    if (_spawnerController) {
        // Removal comes before the test, so this group does not count: dropping the last one
        // leaves the spawner empty and deals new groups at once.
        _spawnerController->RemoveBlockGroupController(this);
        if (_spawnerController->IsEmpty()) {
            _spawnerController->Spawn();
        }
    }
    // Without its collider and drag object the group cannot be picked up again while the
    // assignment runs; its game object lives on until the callback.
    if (_collider) {
        GetScene().Destroy(*_collider);
    }
    if (_dragObject) {
        GetScene().Destroy(*_dragObject);
    }
    const hl::Ref<TutorialManager> tutorial = GetScene().FindObjectOfType<TutorialManager>();
    if (tutorial) {
        tutorial->LoadStep();
    }
    const hl::Ref<BlockGroupController> self(this);
    // The next group is uncovered before this one is destroyed, because the lookup still needs
    // this group's spawner and columnIndex.
    target->AssignBlockGroup([self] {
        if (self->_spawnerController) {
            const hl::Ref<BlockGroupController> top =
                self->_spawnerController->GetLastBlockGroupController(self->columnIndex);
            // Only a covered group is uncovered. The top may be a group that
            // the drop's own deal is still bringing in: it is shown already,
            // and a pulse from the scale it has reached would leave it there.
            if (top && top->IsHidden()) {
                top->SetHiddenState(false);
            }
        }
        if (self) {
            self->GetScene().Destroy(self->GetGameObject());
        }
    });
}

void BlockGroupController::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void BlockGroupController::DisableCollider() {
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

bool BlockGroupController::IsColliderEnabled() const { return _collider && _collider->IsEnabled(); }

void BlockGroupController::SetHiddenState(const bool isHidden) {
    _isHidden = isHidden;
    if (isHidden) {
        DisableCollider();
        SetOultineState(false);
        SetColorBlock(true);
        return;
    }
    EnableCollider();
    SetOultineState(true);
    SetColorBlock(false);
    hl::Transform& transform = GetTransform();
    const glm::vec3 scale = transform.GetLocalScale();
    // Grows to 1.2 times the present scale, then returns to it: 0.5 goes to 0.6 and back. The
    // scale read just above becomes the resting scale, so this should start when no other scaling
    // is under way.
    hl::Scale(transform, scale * kPulseScale, kPulseDuration).OnComplete([&transform, scale] {
        hl::Scale(transform, scale, kPulseDuration).SetEase(hl::Ease::OutElastic);
    });
}

void BlockGroupController::SetOultineState(const bool isVisible) {
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (!block) {
            continue;
        }
        if (isVisible) {
            block->EnableOutline();
        } else {
            block->DisableOutline();
        }
    }
}

void BlockGroupController::SetColorBlock(const bool isHidden) {
    for (const hl::Ref<BlockController>& block : _blockControllers) {
        if (block) {
            // The saved colour is the one each block took in its Start; uncovering before that
            // would paint it NONE.
            block->SetColor(isHidden ? ColorType::HIDDEN : block->GetSavedColor());
        }
    }
}

hl::Ref<BlockController> BlockGroupController::GetBlockControllerByIndex(const int index) const {
    // An index outside the group gives null, so callers must test the result.
    if (index < 0 || index >= static_cast<int>(_blockControllers.size())) {
        return nullptr;
    }
    return _blockControllers[static_cast<std::size_t>(index)];
}

void BlockGroupController::Fields(hl::FieldVisitor& v) {
    v.Field("columnIndex", columnIndex);
    v.Field("orientationType", orientationType);
}

}  // namespace huelink
