#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace hl {

// World space is left-handed: x right, y up, z forward. A camera with no
// rotation looks along +z with +y up.
struct CameraView {
    glm::vec3 position{0.0f, 0.0f, -10.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec2 viewport{1280.0f, 720.0f};  // pixels

    bool operator==(const CameraView& other) const = default;
};

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

glm::vec3 CameraForward(const CameraView& camera);
glm::vec3 CameraUp(const CameraView& camera);
glm::vec3 CameraRight(const CameraView& camera);
float CameraAspect(const CameraView& camera);

// World to OpenGL eye space (eye looks down -z) and eye to clip space.
glm::mat4 ViewMatrix(const CameraView& camera);
glm::mat4 ProjectionMatrix(const CameraView& camera);

// Screen points are pixels with the origin at the bottom left; z is the
// distance in front of the camera along its forward axis (negative behind).
glm::vec3 WorldToScreen(const CameraView& camera, const glm::vec3& world);
glm::vec3 ScreenToWorld(const CameraView& camera, const glm::vec3& screen);

// The ray from the near plane through a screen point.
Ray ScreenPointToRay(const CameraView& camera, const glm::vec2& screen);

}  // namespace hl
