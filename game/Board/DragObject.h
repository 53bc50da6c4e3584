#pragma once

#include <memory>

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace hl {
class Template;
}
class BlockGroupController;
class FooterController;
class PopupGlobalBonus;
class SoundManager;
class TileGroupController;

// Press, drag and release of a block group.
class DragObject : public hl::Component {
public:
    // A held group's scale.
    static constexpr float kHeldScale = 1.25f;

    bool isDragging = false;
    std::shared_ptr<hl::Template> wrongIconPrefab;

    void Awake() override;
    void Start() override;
    void Update() override;
    bool HandlesPointer(hl::PointerEventType type) const override;
    void OnPointerDown() override;
    void OnPointerUp() override;

    // Sets the local position, then records the world return point.
    void SetPosition(const glm::vec3& position);
    glm::vec3 GetInitialPosition() const { return _initialPosition; }
    // The deck moved by `shift`: the return point moves with it.
    void ShiftReturnPoint(const glm::vec3& shift) { _initialPosition += shift; }
    glm::vec3 GetMouseWorldPosition() const;
    void DisplayWrongIcon(const hl::Ref<TileGroupController>& tileGroupController);

private:
    hl::Ref<BlockGroupController> _blockGroupController;
    glm::vec3 _offset{0.0f};
    glm::vec3 _initialPosition{0.0f};
    bool _isPlayingReleaseAnim = false;
    bool _isPressBlocked = false;  // the press reached a group whose collider is off
    hl::Ref<PopupGlobalBonus> _popupGlobalBonus;
    hl::Ref<FooterController> _footerController;
    hl::Ref<SoundManager> _soundManager;
};
