#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace hl {

// Euler angles in degrees, applied z, then x, then y about fixed axes.
glm::quat EulerToQuat(const glm::vec3& degrees);
// The angles of a rotation, each in [0, 360).
glm::vec3 QuatToEuler(const glm::quat& rotation);

}  // namespace hl
