/*
 * Reports the use of a reference without usable storage, and builds the state that lets an empty
 * one name its origin.
 */
#include "engine/scene/Ref.h"

namespace hl {

void ThrowNullReference(const ObjectState* state) {
    if (state == nullptr) {
        throw NullReferenceError("empty reference used");
    }
    if (!state->origin.empty()) {
        throw NullReferenceError(state->origin + ": empty reference used");
    }
    throw NullReferenceError("reference used after its scene was unloaded");
}

std::shared_ptr<const ObjectState> EmptyReferenceOrigin(const std::string& origin) {
    auto state = std::make_shared<ObjectState>();
    // Both flags are false, so the reference tests false and access to it throws.
    state->alive = false;
    state->stored = false;
    state->origin = origin;
    return state;
}

}  // namespace hl
