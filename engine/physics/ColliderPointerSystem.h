#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/OnColliders.h"
#include "engine/render/CameraMath.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace hl {

class BoxCollider;
class Camera;
class InputState;
class Scene;

// Sends the pointer's press, release, enter and exit to the objects of the
// colliders under it (see Physics.h for the rules). The ray is cast again
// only when the pointer, the camera or a collider that takes the pointer
// changed since the last cast, and then tested again only against the
// colliders whose box changed, while the ray stays.
class ColliderPointerSystem {
public:
    // `on` is the list of colliders that are on, shared with the contacts.
    ColliderPointerSystem(const InputState& input, OnColliders& on) : _input(input), _on(on) {}

    void Step(Scene& scene);

private:
    // A collider that takes the pointer, with the version of its box.
    struct Target {
        const BoxCollider* collider = nullptr;
        std::uint64_t box = 0;
        bool operator==(const Target& other) const = default;
    };
    // Whether the ray enters a target's box, and where.
    struct Entry {
        bool enters = false;
        float distance = 0.0f;
    };
    // What a cast depends on, and what it found.
    struct CastInput {
        const Camera* camera = nullptr;
        CameraView view;
        glm::vec2 point{0.0f};
        std::vector<Target> targets;
        std::vector<Entry> entries;  // one for each target, once cast
    };

    Ref<GameObject> ColliderUnderPoint(Scene& scene, const glm::vec2& screenPoint);
    void ReadCastInput(Scene& scene, const glm::vec2& screenPoint, CastInput& input);
    // The entries of `_now`'s targets; with `sameRay`, those of the last
    // cast's targets that are the same at the same place are kept.
    void FindEntries(const Ray& ray, bool sameRay);

    const InputState& _input;
    OnColliders& _on;
    CastInput _last;  // of the last cast
    CastInput _now;   // kept to spare the allocations
    bool _hasLast = false;
    Ref<GameObject> _lastHit;  // what the last cast found
    Ref<GameObject> _hovered;  // the object under the pointer last frame
    Ref<GameObject> _pressed;  // the object that got the press, until the release
};

}  // namespace hl
