/*
 * Makes the state shared with references on demand, and marks it when the storage goes.
 */
#include "engine/scene/Object.h"

namespace hl {

Object::Object() = default;

Object::~Object() {
    if (_state) {
        _state->stored = false;
    }
}

void Object::MakeState() const {
    _state = std::make_shared<ObjectState>();
    // The object may already be destroyed when first referenced.
    _state->alive = !_destroyed;
}

}  // namespace hl
