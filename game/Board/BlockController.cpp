/*
 * Holds one block's colour, scale and outline, and keeps its collider where the camera shows the
 * block on the tiles' plane. Awake finds the components and remembers the collider's first centre;
 * PlaceCollider then overwrites that centre, working each time from the remembered point.
 * FollowDrawnPoint does the work only when the block's or the camera's pose stamp has changed.
 * Outline, collider and renderer are optional, and a missing one is passed over.
 */
#include "Board/BlockController.h"

#include <glm/mat4x4.hpp>
#include <glm/matrix.hpp>
#include <glm/vec4.hpp>

#include "Board/BlockGroupController.h"
#include "Board/BlockHelper.h"
#include "engine/anim/TransformAnimations.h"
#include "engine/content/FieldVisitor.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Outline.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"

namespace huelink {

namespace {
constexpr float kSelectDuration = 0.1f;
}  // namespace

void BlockController::Awake() {
    _initialScale = GetTransform().GetLocalScale();
    _outline = GetComponentInChildren<hl::Outline>();
    _collider = GetComponent<hl::BoxCollider>();
    if (_collider) {
        // Has to be read before the first PlaceCollider, which moves the centre: projecting an
        // already projected centre would drift off the model.
        _sensedPoint = _collider->center;
    }
    _blockGroupController = GetComponentInParent<BlockGroupController>();
    _meshRenderer = GetComponentInChildren<hl::MeshRenderer>();
}

// Later SetColor calls leave _savedColor alone, so a block painted HIDDEN can get its own colour
// back. A colour meant to last must be set before Start runs.
void BlockController::Start() { _savedColor = colorType; }

void BlockController::Update() { FollowDrawnPoint(); }

void BlockController::FollowDrawnPoint() {
    if (!_collider) {
        return;
    }
    // The point drawn over depends on the block's pose and the camera's place only.
    // Read, not copied: this runs for every block on every frame.
    const hl::Transform& transform = GetGameObject().GetTransform();
    const hl::Ref<hl::Camera>& camera = hl::Camera::Main();
    const std::uint64_t pose = transform.GetPoseStamp();
    const std::uint64_t cameraPose = camera ? camera->GetGameObject().GetTransform().GetPoseStamp() : 0;
    if (pose == _followedPose && cameraPose == _followedCamera) {
        return;
    }
    _followedPose = pose;
    _followedCamera = cameraPose;
    PlaceCollider(transform, camera.Get());
}

void BlockController::PlaceCollider(const hl::Transform& transform, const hl::Camera* camera) {
    // One look at the pose for both ways: nothing below moves the block.
    const glm::mat4 toWorld = transform.GetLocalToWorldMatrix();
    const glm::vec3 sensed(toWorld * glm::vec4(_sensedPoint, 1.0f));
    // Without a camera that looks down on the plane, the point straight below.
    glm::vec3 onPlane(sensed.x, kSensedPlaneY, sensed.z);
    if (camera != nullptr) {
        const glm::vec3 from = camera->GetTransform().GetPosition();
        const glm::vec3 ray = sensed - from;
        if (from.y > kSensedPlaneY && ray.y < 0.0f) {
            // Stretches the ray until it meets the plane. From y = 10 through a point at y = 1,
            // ray.y is -9 and the factor -10.06 / -9, about 1.12: the hit lies a little beyond the
            // block. The test above rules out a division by zero and a hit behind the camera.
            onPlane = from + ray * ((kSensedPlaneY - from.y) / ray.y);
        }
    }
    _collider->center = glm::vec3(glm::inverse(toWorld) * glm::vec4(onPlane, 1.0f));
}

// Works from the scale stored in Awake, not the current one, so repeated selections do not
// compound: a scale of 1 ends at 0.75 each time.
void BlockController::Select() { hl::Scale(GetTransform(), _initialScale * kSelectScale, kSelectDuration); }

void BlockController::Deselect() { hl::Scale(GetTransform(), _initialScale, kSelectDuration); }

void BlockController::SetColor(const ColorType colorT) {
    colorType = colorT;
    if (_meshRenderer) {
        _meshRenderer->SetMaterial(BlockHelper::GetMaterialByColor(colorT, false));
    }
}

void BlockController::EnableOutline() {
    if (_outline) {
        _outline->SetEnabled(true);
    }
}

void BlockController::DisableOutline() {
    if (_outline) {
        _outline->SetEnabled(false);
    }
}

void BlockController::EnableCollider() {
    if (_collider) {
        _collider->SetEnabled(true);
    }
}

void BlockController::DisableCollider() {
    if (_collider) {
        _collider->SetEnabled(false);
    }
}

void BlockController::Fields(hl::FieldVisitor& v) { v.Field("colorType", colorType); }

}  // namespace huelink
