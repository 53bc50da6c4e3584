#pragma once

#include <chrono>

#include "engine/platform/Clock.h"

namespace hl {

// A clock that shows whatever time it is given.
class FakeClock final : public Clock {
public:
    explicit FakeClock(const LocalDateTime now) : _now(now) {}

    LocalDateTime Now() const override { return _now; }

    void Set(const LocalDateTime now) { _now = now; }
    void Advance(const std::chrono::seconds by) { _now += by; }

private:
    LocalDateTime _now;
};

}  // namespace hl
