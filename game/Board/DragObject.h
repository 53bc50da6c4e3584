#pragma once

#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Component.h"

namespace hl {
class Template;
}

namespace huelink {

class BlockGroupController;
class FooterController;
class PopupGlobalBonus;
class SoundManager;
class TileGroupController;

// Press, drag and release of a block group. A release that ends a tap (the
// finger never left a few pixels around its press) places nothing.
class DragObject : public hl::Component {
public:
    // A held group's scale, and the height it is lifted to.
    static constexpr float kHeldScale = 1.25f;
    static constexpr float kLiftHeight = 0.4f;
    // How far the finger may move and still tap: units of the 1920-unit-high UI
    // canvas (20 px on a 1920-pixel-high phone, 7.5 px in a 720-pixel-high
    // window), never less than kMinTapSlop pixels.
    static constexpr float kTapSlop = 20.0f;
    static constexpr float kMinTapSlop = 4.0f;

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
    // Where the finger must rest, after a press on the group's own screen
    // point, for the lifted group's centre to be drawn over `point`.
    glm::vec2 FingerFor(const glm::vec3& point) const;
    // The tap slop of the screen as it is now, in pixels.
    static float TapSlopPixels();
    void DisplayWrongIcon(const hl::Ref<TileGroupController>& tileGroupController);

private:
    hl::Ref<BlockGroupController> _blockGroupController;
    glm::vec3 _offset{0.0f};
    glm::vec3 _initialPosition{0.0f};
    bool _isPlayingReleaseAnim = false;
    hl::TweenHandle _releaseAnim;
    bool _isPressBlocked = false;  // the press reached a group whose collider is off
    glm::vec2 _pressPoint{0.0f};
    bool _isTap = false;  // since the press the finger has stayed within the slop
    hl::Ref<PopupGlobalBonus> _popupGlobalBonus;
    hl::Ref<FooterController> _footerController;
    hl::Ref<SoundManager> _soundManager;
};

}  // namespace huelink
