#pragma once

#include <cstdint>
#include <vector>

namespace hl {

class BoxCollider;
class Scene;

// The colliders of a scene that are on (enabled, on an active object, not
// destroyed), in the order they were made. Whether a collider is on changes
// only with a change the scene counts, so the list is read again only then.
class OnColliders {
public:
    const std::vector<BoxCollider*>& Of(Scene& scene);

private:
    std::uint64_t _scene = 0;
    std::uint64_t _changes = 0;
    bool _read = false;
    std::vector<BoxCollider*> _colliders;
};

}  // namespace hl
