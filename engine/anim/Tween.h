#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Animation.h"
#include "engine/anim/TweenValue.h"

namespace hl {

// One value animated to an end over a duration. Made by the Tweens
// functions, owned by the TweenManager; the setters below return the tween so
// that they chain.
class Tween final : public Animation {
public:
    Tween(std::unique_ptr<TweenValue> value, float duration);

    // Waits this long before reading the start value and moving.
    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease ease);
    // `loops` passes in all (1 by default), or -1 for without end.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    // The end given at creation is an offset from the start value.
    Tween& SetRelative(bool relative = true);
    // The tween stops, without its completion, when `target` expires.
    Tween& SetTarget(const LifeWatch& target);
    // Called after every change of the value.
    Tween& OnUpdate(std::function<void()> callback);
    // Called once, when the last pass has ended.
    Tween& OnComplete(std::function<void()> callback);

    double PassDuration() const override { return _duration; }

private:
    void Begin() override;
    void Render(int pass, double eased, bool callbacks) override;
    void RenderStart() override;

    std::unique_ptr<TweenValue> _value;
    double _duration;
    bool _relative = false;
};

}  // namespace hl
