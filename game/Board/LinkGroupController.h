#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Component.h"

namespace huelink {

class LinkController;
class Text3DManager;
class TileController;
class TileGroupController;

// Tile groups with the links between them, cleared as one.
class LinkGroupController : public hl::Component {
public:
    int index = 0;
    bool isHidden = false;
    std::vector<hl::Ref<LinkGroupController>> linkGroupControllersUnlock;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void AddLinkController(hl::Ref<LinkController> linkController);
    void RemoveLinkController(hl::Ref<LinkController> linkController);
    void RemoveTileGroupController(const hl::Ref<TileGroupController>& tileGroupControllerRemoved);
    std::vector<hl::Ref<LinkController>> GetLinksControllersByTile(const hl::Ref<TileController>& tileController) const;
    std::vector<hl::Ref<TileGroupController>> GetOthersTileGroupControllers(
        const hl::Ref<TileGroupController>& exceptElement) const;
    bool IsDone() const;
    // The completion: reward text, bursts, unlocks, removal.
    void UnlockGroupsBelow();
    // Reveals a hidden link group.
    void Spawn();
    hl::Routine DelayTask(float duration, std::function<void()> onEnd);

    const std::vector<hl::Ref<LinkController>>& GetLinkControllers() const { return _linkControllers; }
    const std::vector<hl::Ref<TileGroupController>>& GetTileGroupControllers() const { return _tileGroupControllers; }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    void CompleteRemoval();

    [[maybe_unused]] bool _isUnlock = false;  // part of the design; nothing reads it
    std::vector<hl::Ref<LinkController>> _linkControllers;
    std::vector<hl::Ref<TileGroupController>> _tileGroupControllers;
    hl::Ref<Text3DManager> _text3DManager;
    bool _isRemoving = false;  // the first burst has called back
};

}  // namespace huelink
