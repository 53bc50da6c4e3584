#include "engine/physics/ContactSystem.h"

#include <algorithm>
#include <iterator>
#include <tuple>

#include "engine/core/ScopedFlag.h"
#include "engine/scene/Scene.h"

namespace hl {

namespace {

bool BoundsMeet(const BoxCollider::Bounds& a, const BoxCollider::Bounds& b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y && a.min.z <= b.max.z &&
           b.min.z <= a.max.z;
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
    GatherCandidates(scene);
    if (!_passDue && SameCandidates()) {
        return;  // the same boxes overlap as they did, and every contact has begun
    }
    FindOverlaps(_found);
    std::swap(_lastCandidates, _candidates);
    const ScopedFlag raising(_isRaising);
    Raise(_contacts, _found);
    std::swap(_contacts, _found);
    _found.clear();  // kept for its room only
}

void ContactSystem::Update(Scene& scene, const std::vector<const BoxCollider*>& colliders) {
    // From a contact handler the pass under way has the say.
    if (_isRaising) {
        return;
    }
    const auto involved = [&colliders](const Contact& contact) {
        return std::find(colliders.begin(), colliders.end(), contact.first.Get()) != colliders.end() ||
               std::find(colliders.begin(), colliders.end(), contact.second.Get()) != colliders.end();
    };
    std::vector<Contact> before;
    std::vector<Contact> rest;
    for (const Contact& contact : _contacts) {
        (involved(contact) ? before : rest).push_back(contact);
    }
    GatherCandidates(scene);
    std::vector<Contact> kept;
    FindOverlaps(kept, &colliders);
    const ScopedFlag raising(_isRaising);
    Raise(before, kept);
    _contacts.clear();
    std::merge(rest.begin(), rest.end(), kept.begin(), kept.end(), std::back_inserter(_contacts), Before);
    _passDue = true;  // the frame's pass sees the candidates anew
}

void ContactSystem::Raise(const std::vector<Contact>& before, std::vector<Contact>& current) {
    std::vector<Contact> ended;
    std::set_difference(before.begin(), before.end(), current.begin(), current.end(), std::back_inserter(ended),
                        Before);
    std::vector<Contact> begun;
    std::set_difference(current.begin(), current.end(), before.begin(), before.end(), std::back_inserter(begun),
                        Before);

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
    _passDue = !dropped.empty();
    if (!dropped.empty()) {
        std::vector<Contact> kept;
        std::set_difference(current.begin(), current.end(), dropped.begin(), dropped.end(), std::back_inserter(kept),
                            Before);
        current = std::move(kept);
    }
}

bool ContactSystem::SameCandidates() const {
    if (_candidates.size() != _lastCandidates.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _candidates.size(); ++i) {
        const ContactCandidate& now = _candidates[i];
        const ContactCandidate& last = _lastCandidates[i];
        if (now.collider != last.collider || now.trigger != last.trigger || now.bounds.version != last.bounds.version) {
            return false;
        }
    }
    return true;
}

void ContactSystem::GatherCandidates(Scene& scene) {
    _candidates.clear();
    // The triggers first, with the box around them all: a solid box outside
    // it meets none of them.
    BoxCollider::Bounds reach;
    bool reaches = false;
    const std::vector<BoxCollider*>& colliders = _on.Of(scene);
    for (BoxCollider* collider : colliders) {
        if (collider->isTrigger) {
            const BoxCollider::Bounds& bounds = collider->WorldBounds();
            _candidates.push_back({collider, &collider->GetGameObject(), true, bounds});
            if (BoundsMeet(bounds, bounds)) {  // not NaN: a NaN box meets nothing
                reach.min = reaches ? glm::min(reach.min, bounds.min) : bounds.min;
                reach.max = reaches ? glm::max(reach.max, bounds.max) : bounds.max;
                reaches = true;
            }
        }
    }
    if (!reaches) {
        return;  // no trigger meets anything
    }
    for (BoxCollider* collider : colliders) {
        if (!collider->isTrigger) {
            const BoxCollider::Bounds& bounds = collider->WorldBounds();
            if (BoundsMeet(bounds, reach)) {
                _candidates.push_back({collider, &collider->GetGameObject(), false, bounds});
            }
        }
    }
}

void ContactSystem::FindOverlaps(std::vector<Contact>& contacts, const std::vector<const BoxCollider*>* only) const {
    const auto wanted = [only](const ContactCandidate& candidate) {
        return std::find(only->begin(), only->end(), candidate.collider) != only->end();
    };
    // Each trigger against every later trigger and every solid box.
    contacts.clear();
    for (std::size_t i = 0; i < _candidates.size() && _candidates[i].trigger; ++i) {
        const ContactCandidate& a = _candidates[i];
        const bool aWanted = only == nullptr || wanted(a);
        for (std::size_t j = i + 1; j < _candidates.size(); ++j) {
            const ContactCandidate& b = _candidates[j];
            if (BoundsMeet(a.bounds, b.bounds) && (aWanted || wanted(b))) {
                AddIfOverlapping(a, b, contacts);
            }
        }
    }
    std::sort(contacts.begin(), contacts.end(), Before);
}

// Their bounds meet.
void ContactSystem::AddIfOverlapping(const ContactCandidate& a, const ContactCandidate& b,
                                     std::vector<Contact>& contacts) const {
    // An object does not touch itself.
    if (a.object == b.object) {
        return;
    }
    const bool aFirst = a.collider->CreationIndex() < b.collider->CreationIndex();
    const ContactCandidate& first = aFirst ? a : b;
    const ContactCandidate& second = aFirst ? b : a;
    // Boxes that have not changed overlap as they did.
    if (!MetUnchanged(first, second) && !Overlaps(a.collider->WorldBox(), b.collider->WorldBox())) {
        return;
    }
    contacts.push_back({first.collider->CreationIndex(), second.collider->CreationIndex(),
                        Ref<BoxCollider>(first.collider), Ref<BoxCollider>(second.collider), first.bounds.version,
                        second.bounds.version});
}

bool ContactSystem::MetUnchanged(const ContactCandidate& first, const ContactCandidate& second) const {
    Contact key;
    key.firstIndex = first.collider->CreationIndex();
    key.secondIndex = second.collider->CreationIndex();
    const auto found = std::lower_bound(_contacts.begin(), _contacts.end(), key, Before);
    return found != _contacts.end() && found->firstIndex == key.firstIndex && found->secondIndex == key.secondIndex &&
           found->firstBox == first.bounds.version && found->secondBox == second.bounds.version;
}

void ContactSystem::EndContact(const Contact& contact) {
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
