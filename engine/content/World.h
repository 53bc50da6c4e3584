#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Engine.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace hl {

// Static access to the current engine's scene, for game components.

inline Ref<GameObject> CreateObject(std::string name, Transform* parent = nullptr) {
    return Engine::Current().GetScene().CreateObject(std::move(name), parent);
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectOfType<T>(includeInactive);
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return Engine::Current().GetScene().FindObjectsOfType<T>(includeInactive);
}

// Destroys an object (with its children) or a component at the end of the
// frame, or after `delay` seconds of game time. Nothing for null or for
// something already destroyed.
void Destroy(Object* target, float delay = 0.0f);
inline void Destroy(Object& target, float delay = 0.0f) { Destroy(&target, delay); }
template <class T>
void Destroy(const Ref<T>& target, float delay = 0.0f) {
    Destroy(static_cast<Object*>(target.Get()), delay);
}

inline void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
inline std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name) {
    return Engine::Current().LoadSceneAsync(name);
}

}  // namespace hl
