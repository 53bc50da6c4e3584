#pragma once

#include <memory>
#include <string>

#include "engine/core/Lifetime.h"

namespace hl {

// Shared between an engine object and every reference to it.
struct ObjectState {
    bool alive = true;   // false once Destroy took hold: references read as none
    bool stored = true;  // the storage still exists: fields are safe to touch
    std::string origin;  // of an empty reference read from content: "FILE: FIELD"
};

// Base of game objects and components: the part a reference needs.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the Destroy call on (or when a delayed destroy fires).
    bool IsDestroyed() const { return _destroyed; }
    // Made when first asked for: most objects are never referenced.
    const std::shared_ptr<ObjectState>& GetState() const {
        if (!_state) {
            MakeState();
        }
        return _state;
    }

    // Expires at the moment Destroy takes hold of this object (of a
    // component or of its game object).
    LifeWatch Watch() const {
        const std::shared_ptr<ObjectState>& state = GetState();
        return LifeWatch(std::shared_ptr<const bool>(state, &state->alive));
    }

private:
    friend class Scene;
    void MarkDestroyed() {
        _destroyed = true;
        if (_state) {
            _state->alive = false;
        }
    }
    void MakeState() const;

    mutable std::shared_ptr<ObjectState> _state;
    bool _destroyed = false;  // kept here, not only in the state: read without a trip to it
};

}  // namespace hl
