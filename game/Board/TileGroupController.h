#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Models/OrientationType.h"
#include "engine/scene/Component.h"

namespace hl {
class Template;
class Transform;
}  // namespace hl

namespace huelink {

class BlockGroupController;
class FooterController;
class LinkController;
class LinkGroupController;
class PopupGlobalBonus;
class SoundManager;
class TileController;

// A row or column of tiles that takes one block group.
class TileGroupController : public hl::Component {
public:
    // The burst's wait before each tile's pop.
    static constexpr float kBurstStep = 0.07f;

    void Awake() override;
    bool HandlesPointer(hl::PointerEventType type) const override;
    void OnPointerDown() override;

    bool IsTotallyPreFill() const;
    bool CanPreview() const;
    void PreviewBlockGroup();
    // A valid drop: the tiles take the blocks; onEnd once, 0.25 s later.
    void AssignBlockGroup(std::function<void()> onEnd);
    hl::Routine DelayTask(float duration, std::function<void()> onEnd);
    bool IsDone() const { return _isDone; }
    void ManageWithNoLinks();
    // The burst: each tile in turn pops and leaves a particle.
    hl::Routine PlayTileAnimation(std::function<void()> onEnd, float duration);
    std::vector<hl::Ref<LinkController>> GetLinkControllers() const;
    bool HasNoLink() const;
    // The clear bonus.
    void Clear();
    void DisableColliders();
    void EnableColliders();
    hl::Transform* GetMiddleTile() const;
    hl::Ref<LinkGroupController> GetLinkGroupController() const { return _linkGroupController; }
    const std::vector<hl::Ref<TileController>>& GetTileControllers() const { return _tileControllers; }
    bool IsHidden() const;
    bool CanAssign(const BlockGroupController& blockGroupController) const;
    OrientationType GetOrientationType() const { return _oritentationType; }

private:
    std::vector<hl::Ref<TileController>> _tileControllers;
    bool _isDone = false;
    hl::Ref<LinkGroupController> _linkGroupController;
    std::shared_ptr<hl::Template> _tileDestroyParticle;
    hl::Ref<PopupGlobalBonus> _popupGlobalBonus;
    hl::Ref<FooterController> _footerController;
    hl::Ref<SoundManager> _soundManager;
    OrientationType _oritentationType = OrientationType::ROW;
};

}  // namespace huelink
