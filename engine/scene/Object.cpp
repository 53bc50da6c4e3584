#include "engine/scene/Object.h"

namespace hl {

Object::Object() : _state(std::make_shared<ObjectState>()) {}

Object::~Object() { _state->stored = false; }

}  // namespace hl
