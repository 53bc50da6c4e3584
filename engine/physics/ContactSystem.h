#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Ref.h"

namespace hl {

class Scene;

// Finds the overlapping colliders of a scene each frame and raises
// OnTriggerEnter / OnTriggerExit on the components of both objects.
class ContactSystem {
public:
    void Step(Scene& scene);

private:
    struct Contact {
        std::uint64_t firstIndex = 0;  // the creation indices, first < second
        std::uint64_t secondIndex = 0;
        Ref<BoxCollider> first;
        Ref<BoxCollider> second;
    };

    static bool Before(const Contact& a, const Contact& b);
    std::vector<Contact> FindOverlaps(Scene& scene) const;
    void EndContact(const Contact& contact) const;

    std::vector<Contact> _contacts;  // sorted by creation indices
};

}  // namespace hl
