#pragma once

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/CameraMath.h"
#include "engine/scene/Component.h"

namespace hl {

// A perspective camera. The main camera is the first active one tagged
// "MainCamera", else the first active camera of the scene.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    glm::vec4 backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};

    // The main camera of the current engine's scene, or none. The reference
    // holds until the next call; copy it to keep it.
    static const Ref<Camera>& Main();

    // The view of this camera on the current screen.
    CameraView View() const;

    // Screen points are pixels, origin bottom left; z is the depth in front
    // of the camera along its forward axis.
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;

    void Fields(FieldVisitor& visitor) override;
};

}  // namespace hl
