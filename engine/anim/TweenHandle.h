#pragma once

#include <memory>

#include "engine/anim/Animation.h"

namespace hl {

// A safe reference to a tween or a sequence: after it has ended, been killed
// or been cleared by the manager, the handle reads as inactive and Kill()
// does nothing.
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(Animation& animation);  // NOLINT: built from the fluent chain

    bool IsActive() const;
    bool IsPlaying() const;
    void Kill(bool complete = false);

private:
    std::weak_ptr<Animation> _animation;
};

}  // namespace hl
