#pragma once

#include <memory>

namespace hl {

// Watches whether an owner (an object, a scene) is still alive. A default
// watch has no owner and never expires.
class LifeWatch {
public:
    LifeWatch() = default;
    explicit LifeWatch(std::shared_ptr<const bool> alive) : _alive(std::move(alive)) {}

    bool IsAlive() const { return !_alive || *_alive; }

private:
    std::shared_ptr<const bool> _alive;
};

// Held by an owner; Kill() expires every watch taken from it.
class LifeFlag {
public:
    LifeWatch Watch() const { return LifeWatch(_alive); }
    void Kill() { *_alive = false; }

private:
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace hl
