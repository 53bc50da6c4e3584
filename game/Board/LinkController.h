#pragma once

#include <functional>
#include <vector>

#include "Models/ColorType.h"
#include "engine/scene/Component.h"

namespace hl {
class MeshRenderer;
}

namespace huelink {

class LinkGroupController;
class SoundManager;
class TileController;

// A link between two tiles; its fill bar carries a colour from one to the other.
class LinkController : public hl::Component {
public:
    hl::Ref<TileController> tile1;
    hl::Ref<TileController> tile2;
    hl::Ref<hl::MeshRenderer> fill;
    hl::Ref<hl::MeshRenderer> background;
    float scaleZMax = 1.0f;  // the fill's full length, taken at the first frame

    void Awake() override;
    void Start() override;

    void Fill(hl::Ref<TileController> pivotTile, std::function<void()> onEnd);
    void Clear();
    bool IsDone() const { return _isDone; }
    hl::Ref<TileController> GetLinkedTile(const hl::Ref<TileController>& pivotTile) const;
    void SetFillColor(ColorType colorType);
    void SetBackgroundColor(ColorType colorType);
    void SetFillZScal(float zScale);
    void SetFillZPosition(float zPosition);
    std::vector<hl::Ref<TileController>> GetTileControllersByLink() const { return {}; }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    bool _isDone = false;
    hl::Ref<LinkGroupController> _linkGroupController;
    hl::Ref<SoundManager> _soundManager;
};

}  // namespace huelink
