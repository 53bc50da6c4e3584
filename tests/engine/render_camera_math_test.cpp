/*
 * Checks the camera functions against answers worked out by hand for a default camera, and against
 * one another for a tilted one. A world point goes to the screen and back, is compared with the
 * render matrices, or becomes a ray that must pass through it again. Screen points are pixels
 * counted from the lower left corner, with the depth along the view axis as z. The tests share no
 * state; each builds its own camera.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/CameraMath.h"

namespace hl {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, const float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Turned about two axes, off the origin and taller than wide, so that a swapped axis, a wrong sign
// or an inverted aspect ratio shows up where the default camera could hide it.
CameraView TiltedCamera() {
    CameraView camera;
    camera.position = {1.0f, 8.0f, -6.0f};
    camera.rotation = glm::quat(glm::radians(glm::vec3(50.0f, 20.0f, 0.0f)));
    camera.fieldOfView = 45.0f;
    camera.viewport = {720.0f, 1280.0f};
    return camera;
}

TEST(CameraMath, AxesOfAnUnturnedCameraAreTheWorldAxes) {
    const CameraView camera;
    ExpectNear(CameraForward(camera), {0, 0, 1}, 1e-6f);
    ExpectNear(CameraUp(camera), {0, 1, 0}, 1e-6f);
    ExpectNear(CameraRight(camera), {1, 0, 0}, 1e-6f);
}

TEST(CameraMath, AxesFollowTheRotation) {
    CameraView camera;
    camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));  // turn right
    ExpectNear(CameraForward(camera), {1, 0, 0}, 1e-6f);
    camera.rotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(1, 0, 0));  // look down
    ExpectNear(CameraForward(camera), {0, -1, 0}, 1e-6f);
    ExpectNear(CameraUp(camera), {0, 0, 1}, 1e-6f);
}

// Known points of the default camera (at z = -10, 60 degrees, 1280 x 720).
TEST(CameraMath, WorldToScreenOfKnownPoints) {
    const CameraView camera;
    // The field of view is vertical, so half of 60 degrees reaches the top edge: 10 * tan(30) is
    // about 5.77 units at depth 10, and the aspect ratio makes that 10.26 sideways. At depth 20
    // the same offsets span half the pixels: 640 + 320 = 960 and 360 + 180 = 540.
    const float halfHeightAt10 = 10.0f * std::tan(glm::radians(30.0f));
    const float halfWidthAt10 = halfHeightAt10 * 1280.0f / 720.0f;
    struct Case {
        glm::vec3 world;
        glm::vec3 screen;
    };
    const Case cases[] = {
        {{0, 0, 0}, {640, 360, 10}},
        {{0, halfHeightAt10, 0}, {640, 720, 10}},
        {{-halfWidthAt10, -halfHeightAt10, 0}, {0, 0, 10}},
        {{halfWidthAt10, 0, 0}, {1280, 360, 10}},
        {{0, 0, 10}, {640, 360, 20}},
        {{halfWidthAt10, halfHeightAt10, 10}, {960, 540, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "world " << c.world.x << " " << c.world.y << " " << c.world.z);
        ExpectNear(WorldToScreen(camera, c.world), c.screen, 1e-3f);
    }
}

TEST(CameraMath, DepthIsNegativeBehindTheCamera) {
    const CameraView camera;
    // -15 lies 5 units behind the camera at -10; the sign tells such a point from one in front.
    EXPECT_NEAR(WorldToScreen(camera, {0, 0, -15}).z, -5.0f, 1e-5f);
}

TEST(CameraMath, ScreenToWorldUndoesWorldToScreen) {
    const CameraView camera = TiltedCamera();
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1, 3}, {-4, 0.5f, 10}, {1, 8, 0}, {0, 20, 30}};
    for (const glm::vec3& world : points) {
        const glm::vec3 screen = WorldToScreen(camera, world);
        ASSERT_GT(screen.z, 0.0f);
        ExpectNear(ScreenToWorld(camera, screen), world, 1e-3f);
    }
}

// The renderer draws with ViewMatrix and ProjectionMatrix; world-to-screen
// must land on the same pixel.
TEST(CameraMath, WorldToScreenAgreesWithTheRenderMatrices) {
    const CameraView camera = TiltedCamera();
    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1, 3}, {-4, 0.5f, 10}, {3, 2, 1}};
    for (const glm::vec3& world : points) {
        const glm::vec4 clip = viewProjection * glm::vec4(world, 1.0f);
        ASSERT_GT(clip.w, 0.0f);
        // The division by w gives -1 to 1 across the viewport, which the next line maps to pixels:
        // 0 becomes 360 of 720.
        const glm::vec2 ndc = glm::vec2(clip) / clip.w;
        const glm::vec2 pixel = (ndc + 1.0f) * 0.5f * camera.viewport;
        const glm::vec3 screen = WorldToScreen(camera, world);
        EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
        EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
        EXPECT_NEAR(screen.z, clip.w, 1e-3f);  // eye depth
    }
}

TEST(CameraMath, PointerRayStartsOnTheNearPlaneAndHitsWhatIsUnderThePointer) {
    const CameraView camera = TiltedCamera();
    const glm::vec3 target(2.0f, 0.0f, 4.0f);
    const glm::vec3 screen = WorldToScreen(camera, target);
    const Ray ray = ScreenPointToRay(camera, glm::vec2(screen));
    EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
    // Measured along the forward axis, not along the ray, so the value is the same for every
    // pixel.
    EXPECT_NEAR(glm::dot(ray.origin - camera.position, CameraForward(camera)), camera.nearPlane, 1e-4f);
    // The target lies on the ray.
    const glm::vec3 toTarget = target - ray.origin;
    // With a direction of length 1 the dot product is the distance along the ray to the point
    // nearest the target; that point is the target itself only if the ray's line passes through
    // it.
    const glm::vec3 closest = ray.origin + ray.direction * glm::dot(toTarget, ray.direction);
    ExpectNear(closest, target, 1e-3f);
}

TEST(CameraMath, RayThroughTheCentreIsTheForwardAxis) {
    const CameraView camera = TiltedCamera();
    const Ray ray = ScreenPointToRay(camera, camera.viewport * 0.5f);
    ExpectNear(ray.direction, CameraForward(camera), 1e-5f);
}

TEST(CameraMath, AnEmptyViewportStaysFinite) {
    CameraView camera;
    // Width over height would be 0 / 0 here. isfinite rejects NaN as well as infinity, and [0][0]
    // is the matrix entry that depends on the aspect ratio.
    camera.viewport = {0.0f, 0.0f};
    const glm::vec3 world = ScreenToWorld(camera, {0, 0, 5});
    EXPECT_TRUE(std::isfinite(world.x) && std::isfinite(world.y) && std::isfinite(world.z));
    EXPECT_TRUE(std::isfinite(ProjectionMatrix(camera)[0][0]));
}

}  // namespace
}  // namespace hl
