#pragma once

#include <cstdint>

#include <glm/vec3.hpp>

#include "Models/ColorType.h"
#include "engine/scene/Component.h"

namespace hl {
class BoxCollider;
class Camera;
class MeshRenderer;
class Outline;
}  // namespace hl

namespace huelink {

class BlockGroupController;

// One coloured block of a block group.
//
// The tiles sense a block where it is drawn: its collider stands on the
// tiles' plane, at the point over which the camera shows the point of the
// block that the collider's centre names in the template (its model's
// middle). A held block lifted over the board thus meets the tile that it is
// drawn over, however the camera frames the board.
class BlockController : public hl::Component {
public:
    // The height of the tiles' plane: the middle of the tile models.
    static constexpr float kSensedPlaneY = -0.06f;
    // A selected block's share of its own scale: the blocks of a held group shrink.
    static constexpr float kSelectScale = 0.75f;

    ColorType colorType = ColorType::NONE;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Select();
    void Deselect();
    hl::Ref<BlockGroupController> GetBlockGroupController() const { return _blockGroupController; }
    void SetColor(ColorType colorT);
    void EnableOutline();
    void DisableOutline();
    ColorType GetSavedColor() const { return _savedColor; }
    void EnableCollider();
    void DisableCollider();
    // Puts the collider on the point of the tiles' plane over which the block
    // is drawn now; each frame does it too, after a move this frame need not wait.
    void FollowDrawnPoint();
    // The collider that the tiles sense; none when the block has none.
    const hl::BoxCollider* GetCollider() const { return _collider.Get(); }

    void Fields(hl::FieldVisitor& visitor) override;

private:
    // The collider's centre under the point drawn over, for this pose and camera.
    void PlaceCollider(const hl::Transform& transform, const hl::Camera* camera);

    ColorType _savedColor = ColorType::NONE;
    glm::vec3 _initialScale{1.0f};
    hl::Ref<hl::MeshRenderer> _meshRenderer;
    hl::Ref<BlockGroupController> _blockGroupController;
    hl::Ref<hl::Outline> _outline;
    hl::Ref<hl::BoxCollider> _collider;
    glm::vec3 _sensedPoint{0.0f};  // local: the point of the block that is sensed
    std::uint64_t _followedPose = 0;
    std::uint64_t _followedCamera = 0;
};

}  // namespace huelink
