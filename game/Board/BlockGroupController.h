#pragma once

#include <vector>

#include "Models/OrientationType.h"
#include "engine/scene/Component.h"

namespace hl {
class BoxCollider;
}

namespace huelink {

class BlockController;
class BlockGroup;
class BoardController;
class DragObject;
class SpawnerController;
class TileGroupController;

// The piece the player moves: a short row or column of blocks.
class BlockGroupController : public hl::Component {
public:
    int columnIndex = 0;
    OrientationType orientationType = OrientationType::ROW;

    void Awake() override;
    void OnDestroy() override;

    void SetData(const BlockGroup& blockGroup);
    void Select();
    void Deselect();
    void SetTileGroupController(hl::Ref<TileGroupController> tileGroupController) {
        _tileGroupController = tileGroupController;
    }
    hl::Ref<TileGroupController> GetTileGroupController() const { return _tileGroupController; }
    // A valid drop on the current target.
    void AssignToTileGroup();
    hl::Ref<DragObject> GetDragObject() const { return _dragObject; }
    void EnableCollider();
    void DisableCollider();
    // Whether the group's own collider takes presses (off while covered or gated).
    bool IsColliderEnabled() const;
    void SetHiddenState(bool isHidden);
    void SetOultineState(bool isVisible);
    void SetColorBlock(bool isHidden);
    bool IsHidden() const { return _isHidden; }
    const std::vector<hl::Ref<BlockController>>& GetBlockControllers() const { return _blockControllers; }
    hl::Ref<BlockController> GetBlockControllerByIndex(int index) const;
    // Each block's collider to the point over which it is drawn now.
    void FollowDrawnPoints();
    // The same, and the tiles sense the blocks there at once, without
    // waiting for the frame's contacts: the target is then where the group
    // is drawn.
    void SenseWhereDrawn();

    void Fields(hl::FieldVisitor& visitor) override;

private:
    std::vector<hl::Ref<BlockController>> _blockControllers;
    hl::Ref<TileGroupController> _tileGroupController;
    hl::Ref<BoardController> _boardController;
    hl::Ref<DragObject> _dragObject;
    hl::Ref<hl::BoxCollider> _collider;
    hl::Ref<SpawnerController> _spawnerController;
    bool _isHidden = false;
};

}  // namespace huelink
