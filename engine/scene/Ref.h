#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/scene/Object.h"

namespace hl {

// Thrown when a reference that holds nothing (or whose scene is gone) is used.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// `state` is null for a reference that never had a target.
[[noreturn]] void ThrowNullReference(const ObjectState* state);

// The state an empty reference read from content carries, so that its use
// names the file and the field.
std::shared_ptr<const ObjectState> EmptyReferenceOrigin(const std::string& origin);

// A reference to a game object or a component.
// - Tests false (and == nullptr) once its target is destroyed.
// - Still gives access to the target's fields after the destroy, until the
//   target's scene is unloaded; after that, access throws NullReferenceError.
// - == between two references compares identity.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : _ptr(target) {
        if (target != nullptr) {
            _state = target->GetState();
        }
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : _ptr(other._ptr), _state(other._state) {}

    explicit operator bool() const { return _state && _state->alive && _state->stored; }
    bool IsAlive() const { return static_cast<bool>(*this); }

    // Access; allowed on a destroyed target while its storage lives.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }

    // The target while its storage lives (destroyed or not), else nullptr.
    T* Get() const { return (_state && _state->stored) ? _ptr : nullptr; }

    void Reset() {
        _ptr = nullptr;
        _state.reset();
    }

    // An empty reference that names where it was read (EmptyReferenceOrigin).
    static Ref Empty(std::shared_ptr<const ObjectState> origin) {
        Ref empty;
        empty._state = std::move(origin);
        return empty;
    }
    // The origin of an empty reference read from content, else null.
    std::shared_ptr<const ObjectState> EmptyOrigin() const {
        return _ptr == nullptr && _state && !_state->origin.empty() ? _state : nullptr;
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a._ptr == b._ptr; }
    friend bool operator==(const Ref& a, std::nullptr_t) { return !a; }

private:
    template <class U>
    friend class Ref;

    T* Checked() const {
        if (!_state || !_state->stored) {
            ThrowNullReference(_state.get());
        }
        return _ptr;
    }

    T* _ptr = nullptr;
    std::shared_ptr<const ObjectState> _state;
};

}  // namespace hl
