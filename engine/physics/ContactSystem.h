#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Ref.h"

namespace hl {

class Scene;

// A collider of this frame's sweep, with its world bounds.
struct ContactCandidate {
    BoxCollider* collider = nullptr;
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};
};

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
    std::vector<Contact> FindOverlaps(Scene& scene);
    void EndContact(const Contact& contact) const;

    std::vector<Contact> _contacts;  // sorted by creation indices
    std::vector<ContactCandidate> _candidates;  // kept to spare the allocation
};

}  // namespace hl
