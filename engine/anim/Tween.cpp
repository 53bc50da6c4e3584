/*
 * Joins the timing kept by Animation to one TweenValue, which reads and writes the animated value.
 * The setters pass their argument to the base or store it, then return the Tween so that a chain
 * keeps this type. Begin takes the start value; Render and RenderStart then write points relative
 * to it.
 */
#include "engine/anim/Tween.h"

#include <stdexcept>
#include <string>

namespace hl {

Tween::Tween(std::unique_ptr<TweenValue> value, float duration) : _value(std::move(value)), _duration(duration) {
    // The negated test also refuses NaN, which a plain duration < 0 would let through; 0 is
    // allowed.
    if (!(duration >= 0.0f)) {
        throw std::invalid_argument("tween: the duration must be 0 or more, got " + std::to_string(duration));
    }
}

Tween& Tween::SetDelay(float seconds) {
    SetDelayImpl(seconds);
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    SetEaseImpl(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    SetLoopsImpl(loops, loopType);
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    // Read in Begin, so a change made after the start value was taken does not move the end.
    _relative = relative;
    return *this;
}

Tween& Tween::SetTarget(const LifeWatch& target) {
    SetTargetImpl(target);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    OnUpdateImpl(std::move(callback));
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    OnCompleteImpl(std::move(callback));
    return *this;
}

void Tween::Begin() { _value->Begin(_relative); }

void Tween::Render(int pass, double eased, bool /*callbacks*/) {
    // With pass 2, an incremental value going from 0 to 10 runs from 20 to 30; the other loop
    // types add no shift.
    _value->Apply(GetLoopType() == LoopType::Incremental ? pass : 0, static_cast<float>(eased));
}

void Tween::RenderStart() { _value->Apply(0, 0.0f); }

}  // namespace hl
