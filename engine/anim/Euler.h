#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hl {

// Euler angles in degrees, y up: a rotation turns about z first, then about
// x, then about y (q = qy * qx * qz). Read back, each angle lies in [0, 360).
glm::quat EulerDegreesToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEulerDegrees(const glm::quat& rotation);

}  // namespace hl
