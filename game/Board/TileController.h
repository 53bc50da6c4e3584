#pragma once

#include <functional>

#include "Models/ColorType.h"
#include "engine/scene/Component.h"

namespace hl {
class BoxCollider;
class MeshRenderer;
}  // namespace hl

namespace huelink {

class BlockController;
class TileGroupController;

// One cell of a tile group: notices the blocks over it, shows a colour, takes
// its block on a drop and passes the colour on along its links.
class TileController : public hl::Component {
public:
    hl::Ref<hl::MeshRenderer> model;
    bool isReverseLink = false;

    void Awake() override;
    void OnTriggerEnter(hl::Component& other) override;
    void OnTriggerExit(hl::Component& other) override;

    bool IsFill() const { return false; }
    bool IsPreFill() const { return _isPreFill; }
    void EnableCollider();
    void DisableCollider();
    void SetForcedColor(ColorType forcedColor) { _forcedColor = forcedColor; }
    ColorType GetForcedColor() const { return _forcedColor; }
    hl::Ref<BlockController> GetBlockController() const { return _blockController; }
    hl::Ref<TileGroupController> GetTileGroupController() const { return _tileGroupController; }
    hl::Ref<hl::BoxCollider> GetCollider() const { return _collider; }
    void SetColor(ColorType colorType, bool IsTransparent);
    // The recorded block flies in; onEnd 0.25 s later, never without a block.
    void Assign(std::function<void()> onEnd);
    void FillLink();

    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isPreFill = false;
    ColorType _forcedColor = ColorType::NONE;
    hl::Ref<TileGroupController> _tileGroupController;
    hl::Ref<BlockController> _blockController;
    hl::Ref<hl::BoxCollider> _collider;
};

}  // namespace huelink
