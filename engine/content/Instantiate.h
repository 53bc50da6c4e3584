#pragma once

#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace hl {

class Scene;
class Template;

// Where a copy goes. Without a position or rotation the copy keeps the
// original's local pose under `parent`, or its world pose with keepWorldPose.
// position and rotation are world values.
struct InstantiateOptions {
    Transform* parent = nullptr;
    bool keepWorldPose = false;
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
};

// Copies a hierarchy into `scene`: every object and component, with the
// fields each component declares; references that point inside the copied
// hierarchy are remapped to the copy. On a running scene, every Awake of the
// copy runs before this returns, and Start at the next per-frame phase.
Ref<GameObject> CopyHierarchy(Scene& scene, const GameObject& original, const InstantiateOptions& options);

// Copies several roots at once, so that references between them are remapped
// too (a scene's content); the copies are not woken.
std::vector<GameObject*> CopyRoots(Scene& scene, const std::vector<GameObject*>& roots);

// The same into the current engine's scene (or the parent's scene).
Ref<GameObject> Instantiate(const GameObject& original, const InstantiateOptions& options = {});
Ref<GameObject> Instantiate(const Template& original, const InstantiateOptions& options = {});
Ref<GameObject> Instantiate(const Template& original, Transform* parent, bool keepWorldPose = false);
Ref<GameObject> Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                            Transform* parent = nullptr);

// Typed forms: the copy's root component of type T (none if it has none).
template <class T>
Ref<T> Instantiate(const Template& original, const InstantiateOptions& options = {}) {
    return Instantiate(original, options)->template GetComponent<T>();
}
template <class T>
Ref<T> Instantiate(const Template& original, Transform* parent, bool keepWorldPose = false) {
    return Instantiate(original, parent, keepWorldPose)->template GetComponent<T>();
}
template <class T>
Ref<T> Instantiate(const Template& original, const glm::vec3& position, const glm::quat& rotation,
                   Transform* parent = nullptr) {
    return Instantiate(original, position, rotation, parent)->template GetComponent<T>();
}

}  // namespace hl
