/*
 * Refers to an animation through a weak pointer, so a handle never keeps one alive. The calls lock
 * the pointer first and fall back to false or to nothing when the animation is gone.
 */
#include "engine/anim/TweenHandle.h"

namespace hl {

TweenHandle::TweenHandle(Animation& animation) : _animation(animation.weak_from_this()) {}

bool TweenHandle::IsActive() const {
    const std::shared_ptr<Animation> animation = _animation.lock();
    return animation && animation->IsActive();
}

bool TweenHandle::IsPlaying() const {
    const std::shared_ptr<Animation> animation = _animation.lock();
    return animation && animation->IsPlaying();
}

void TweenHandle::Kill(bool complete) {
    const std::shared_ptr<Animation> animation = _animation.lock();
    // The locked pointer keeps the animation alive until Kill returns, even if a callback makes
    // the manager drop it.
    if (animation) {
        animation->Kill(complete);
    }
}

}  // namespace hl
