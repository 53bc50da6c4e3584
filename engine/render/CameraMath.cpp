/*
 * Converts between world space and screen pixels for a CameraView, as matrices and as direct
 * calculations for single points. The functions keep no state and derive everything from the view
 * passed in. WorldToScreen() and ScreenToWorld() mirror each other's steps through the camera's
 * local space, where z is the depth, and ScreenPointToRay() builds on the second. The rotation
 * must have unit length, since its conjugate serves as its inverse.
 */
#include "engine/render/CameraMath.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace hl {

namespace {

float TanHalfFov(const CameraView& camera) { return std::tan(glm::radians(camera.fieldOfView) * 0.5f); }

}  // namespace

glm::vec3 CameraForward(const CameraView& camera) { return camera.rotation * glm::vec3(0.0f, 0.0f, 1.0f); }

glm::vec3 CameraUp(const CameraView& camera) { return camera.rotation * glm::vec3(0.0f, 1.0f, 0.0f); }

glm::vec3 CameraRight(const CameraView& camera) { return camera.rotation * glm::vec3(1.0f, 0.0f, 0.0f); }

float CameraAspect(const CameraView& camera) {
    // An empty viewport of 0 by 0 counts as one pixel by one: an aspect of 1, not a division by
    // zero.
    const float width = std::max(camera.viewport.x, 1.0f);
    const float height = std::max(camera.viewport.y, 1.0f);
    return width / height;
}

glm::mat4 ViewMatrix(const CameraView& camera) {
    // Inverse of the camera's pose, then a flip of z so that the eye looks
    // down -z as OpenGL expects.
    const glm::mat4 inverseRotation = glm::mat4_cast(glm::conjugate(camera.rotation));
    const glm::mat4 inversePose = inverseRotation * glm::translate(glm::mat4(1.0f), -camera.position);
    return glm::scale(glm::mat4(1.0f), glm::vec3(1.0f, 1.0f, -1.0f)) * inversePose;
}

glm::mat4 ProjectionMatrix(const CameraView& camera) {
    return glm::perspective(glm::radians(camera.fieldOfView), CameraAspect(camera), camera.nearPlane, camera.farPlane);
}

glm::vec3 WorldToScreen(const CameraView& camera, const glm::vec3& world) {
    const glm::vec3 local = glm::conjugate(camera.rotation) * (world - camera.position);
    const float depth = local.z;
    const float tanHalf = TanHalfFov(camera);
    // Points on the camera plane have no screen position; keep them finite.
    const float safeDepth = std::abs(depth) < 1e-6f ? 1e-6f : depth;
    // With the default camera the world origin has depth 10 and ndc 0, 0, which gives pixel 640,
    // 360. Behind the camera the negative depth mirrors x and y, so the returned z must be looked
    // at too.
    const float ndcX = local.x / (safeDepth * tanHalf * CameraAspect(camera));
    const float ndcY = local.y / (safeDepth * tanHalf);
    return {(ndcX + 1.0f) * 0.5f * camera.viewport.x, (ndcY + 1.0f) * 0.5f * camera.viewport.y, depth};
}

glm::vec3 ScreenToWorld(const CameraView& camera, const glm::vec3& screen) {
    const float width = std::max(camera.viewport.x, 1.0f);
    const float height = std::max(camera.viewport.y, 1.0f);
    const float ndcX = screen.x / width * 2.0f - 1.0f;
    const float ndcY = screen.y / height * 2.0f - 1.0f;
    const float depth = screen.z;
    const float tanHalf = TanHalfFov(camera);
    const glm::vec3 local(ndcX * tanHalf * CameraAspect(camera) * depth, ndcY * tanHalf * depth, depth);
    return camera.position + camera.rotation * local;
}

Ray ScreenPointToRay(const CameraView& camera, const glm::vec2& screen) {
    const glm::vec3 onNear = ScreenToWorld(camera, glm::vec3(screen, camera.nearPlane));
    // The near plane must not be 0, or the point would be the eye itself and the direction have no
    // length.
    return {onNear, glm::normalize(onNear - camera.position)};
}

}  // namespace hl
