#include "engine/physics/ContactSystem.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/scene/Scene.h"

namespace hl {

namespace {

bool BoundsMeet(const ContactCandidate& a, const ContactCandidate& b) {
    return a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z && b.min.z <= a.max.z;
}

// Sends a contact event to every live component of the receiver's object,
// disabled ones included, so a component may switch itself on in response.
void Tell(BoxCollider& receiver, BoxCollider& other, bool begins) {
    std::vector<Ref<Component>> components;
    for (const auto& component : receiver.GetGameObject().GetAllComponents()) {
        if (!component->IsDestroyed()) {
            components.emplace_back(component.get());
        }
    }
    for (const Ref<Component>& component : components) {
        if (!component) {
            continue;  // destroyed by an earlier handler
        }
        if (begins) {
            component->OnTriggerEnter(other);
        } else {
            component->OnTriggerExit(other);
        }
    }
}

bool SwitchedOff(const BoxCollider& collider) { return !collider.IsDestroyed() && !collider.IsOn(); }

}  // namespace

bool ContactSystem::Before(const Contact& a, const Contact& b) {
    return std::tie(a.firstIndex, a.secondIndex) < std::tie(b.firstIndex, b.secondIndex);
}

void ContactSystem::Step(Scene& scene) {
    std::vector<Contact> current = FindOverlaps(scene);

    std::vector<Contact> ended;
    std::set_difference(_contacts.begin(), _contacts.end(), current.begin(), current.end(),
                        std::back_inserter(ended), Before);
    std::vector<Contact> begun;
    std::set_difference(current.begin(), current.end(), _contacts.begin(), _contacts.end(),
                        std::back_inserter(begun), Before);

    // Ends before begins: a block that moves from one tile to the next in a
    // frame leaves the first before it covers the second.
    for (const Contact& contact : ended) {
        EndContact(contact);
    }
    std::vector<Contact> dropped;
    for (const Contact& contact : begun) {
        BoxCollider* first = contact.first.Get();
        BoxCollider* second = contact.second.Get();
        // A handler of this frame may have switched one of them off.
        if (!first->IsOn() || !second->IsOn()) {
            dropped.push_back(contact);
            continue;
        }
        Tell(*first, *second, true);
        Tell(*second, *first, true);
    }
    std::vector<Contact> kept;
    std::set_difference(current.begin(), current.end(), dropped.begin(), dropped.end(), std::back_inserter(kept),
                        Before);
    _contacts = std::move(kept);
}

std::vector<ContactSystem::Contact> ContactSystem::FindOverlaps(Scene& scene) {
    _candidates.clear();
    for (Component* component : scene.ComponentsOfType<BoxCollider>()) {
        auto* collider = static_cast<BoxCollider*>(component);
        if (collider->IsOn()) {
            _candidates.push_back({collider, collider->WorldMin(), collider->WorldMax()});
        }
    }
    // Sweep along x: only boxes whose x ranges meet are tested further.
    std::stable_sort(_candidates.begin(), _candidates.end(),
                     [](const ContactCandidate& a, const ContactCandidate& b) { return a.min.x < b.min.x; });

    std::vector<Contact> contacts;
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        const ContactCandidate& a = _candidates[i];
        for (std::size_t j = i + 1; j < _candidates.size() && _candidates[j].min.x <= a.max.x; ++j) {
            const ContactCandidate& b = _candidates[j];
            // Two solid boxes raise no events, and an object does not touch itself.
            if (!a.collider->isTrigger && !b.collider->isTrigger) {
                continue;
            }
            if (&a.collider->GetGameObject() == &b.collider->GetGameObject()) {
                continue;
            }
            if (!BoundsMeet(a, b) || !Overlaps(a.collider->WorldBox(), b.collider->WorldBox())) {
                continue;
            }
            const bool aFirst = a.collider->CreationIndex() < b.collider->CreationIndex();
            BoxCollider* first = aFirst ? a.collider : b.collider;
            BoxCollider* second = aFirst ? b.collider : a.collider;
            contacts.push_back({first->CreationIndex(), second->CreationIndex(), Ref<BoxCollider>(first),
                                Ref<BoxCollider>(second)});
        }
    }
    std::sort(contacts.begin(), contacts.end(), Before);
    return contacts;
}

void ContactSystem::EndContact(const Contact& contact) const {
    BoxCollider* first = contact.first.Get();
    BoxCollider* second = contact.second.Get();
    if (first == nullptr || second == nullptr) {
        return;  // its scene is gone
    }
    // Switched off or made inactive: the contact ends without a word, and
    // begins again once the collider is back on.
    if (SwitchedOff(*first) || SwitchedOff(*second)) {
        return;
    }
    // Parted, or one side destroyed: the live components hear it.
    Tell(*first, *second, false);
    Tell(*second, *first, false);
}

}  // namespace hl
