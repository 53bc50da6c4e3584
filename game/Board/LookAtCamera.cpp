#include "Board/LookAtCamera.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/Camera.h"

namespace huelink {

void LookAtCamera::Update() {
    const hl::Ref<hl::Camera> camera = hl::Camera::Main();
    if (!camera) {
        return;
    }
    // Facing the way the camera looks, with its up: the camera's own turn.
    const hl::Transform& view = camera->GetTransform();
    GetTransform().SetRotation(glm::quatLookAtLH(view.Forward(), view.Up()));
}

}  // namespace huelink
