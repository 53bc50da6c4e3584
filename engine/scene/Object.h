#pragma once

#include <memory>
#include <string>

namespace hl {

// Shared between an engine object and every reference to it.
struct ObjectState {
    bool destroyed = false;  // Destroy took hold: references read as none
    bool stored = true;      // the storage still exists: fields are safe to touch
    std::string origin;      // of an empty reference read from content: "FILE: FIELD"
};

// Base of game objects and components: the part a reference needs.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True from the Destroy call on (or when a delayed destroy fires).
    bool IsDestroyed() const { return _state->destroyed; }
    const std::shared_ptr<ObjectState>& GetState() const { return _state; }

private:
    friend class Scene;
    void MarkDestroyed() { _state->destroyed = true; }

    std::shared_ptr<ObjectState> _state;
};

}  // namespace hl
