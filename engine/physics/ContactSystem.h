#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/OnColliders.h"
#include "engine/scene/Ref.h"

namespace hl {

class Scene;

// A collider that is on this frame, with its world bounds.
struct ContactCandidate {
    BoxCollider* collider = nullptr;
    const GameObject* object = nullptr;
    bool trigger = false;
    BoxCollider::Bounds bounds;
};

// Finds the overlapping colliders of a scene each frame and raises
// OnTriggerEnter / OnTriggerExit on the components of both objects. Two
// solid boxes raise nothing, so only the pairs with a trigger are tested
// (scenes have few triggers), and only solid boxes within reach of one. A
// pair that met last frame with the same boxes meets again without a test,
// and when every candidate is the one of last frame with the same box (none
// moved, was switched or left), every contact stands as it was.
class ContactSystem {
public:
    // `on` is the list of colliders that are on, shared with the pointer.
    explicit ContactSystem(OnColliders& on) : _on(on) {}

    void Step(Scene& scene);
    // The same for the pairs with one of `colliders` only, at once: the
    // frame's Step then finds those pairs as they are and raises nothing
    // more for them. Does nothing from a contact handler.
    void Update(Scene& scene, const std::vector<const BoxCollider*>& colliders);

private:
    struct Contact {
        std::uint64_t firstIndex = 0;  // the creation indices, first < second
        std::uint64_t secondIndex = 0;
        Ref<BoxCollider> first;
        Ref<BoxCollider> second;
        std::uint64_t firstBox = 0;  // the world box versions they met with
        std::uint64_t secondBox = 0;
    };

    static bool Before(const Contact& a, const Contact& b);
    // Raises the ends of `before` missing from `current`, then the begins of
    // `current` missing from `before`; then takes out of `current` the begins
    // that a handler switched off. Both sorted.
    void Raise(const std::vector<Contact>& before, std::vector<Contact>& current);
    // The colliders that are on: every trigger, then the solid boxes within
    // reach of one (none when no trigger can meet anything).
    void GatherCandidates(Scene& scene);
    // The candidates found now are last frame's, with the same boxes.
    bool SameCandidates() const;
    // Fills `contacts` with the overlapping pairs of the candidates, sorted;
    // only those with one of `only` when given.
    void FindOverlaps(std::vector<Contact>& contacts, const std::vector<const BoxCollider*>* only = nullptr) const;
    void AddIfOverlapping(const ContactCandidate& a, const ContactCandidate& b, std::vector<Contact>& contacts) const;
    // Whether the two met last frame with the same boxes as now.
    bool MetUnchanged(const ContactCandidate& first, const ContactCandidate& second) const;
    static void EndContact(const Contact& contact);

    OnColliders& _on;
    std::vector<Contact> _contacts;  // sorted by creation indices
    bool _isRaising = false;         // contact handlers are running
    // Kept from frame to frame to spare the allocations.
    std::vector<ContactCandidate> _candidates;  // the triggers, then the solid boxes near them
    std::vector<ContactCandidate> _lastCandidates;
    std::vector<Contact> _found;  // the frame's pass fills it, then trades it with _contacts
    // The next pass tests every pair: a handler switched off a collider
    // whose contact began, or contacts were updated between passes.
    bool _passDue = false;
};

}  // namespace hl
