#pragma once

#include <functional>
#include <memory>

#include "engine/anim/Ease.h"
#include "engine/core/Lifetime.h"

namespace hl {

class Sequence;

// How an animation with more than one pass goes on after each pass.
enum class LoopType {
    Restart,      // jumps back to the start values
    Yoyo,         // plays back to the start, then forward again, ...
    Incremental,  // each pass goes on from where the last ended (tweens only)
};

// Time rule. An animation adds up the game time of every manager Update that
// starts after its creation, in double precision. A point of its timeline
// (the end of its delay, of a pass, of the whole) counts as reached once the
// sum is within kTimeEpsilon of it. So a 0.5 s animation after a 0.5 s delay
// ends on the 60th frame of 1/60 s, and on the 50th frame of 0.02 s even
// though fifty 0.02f steps add up to slightly less than 1.
constexpr double kTimeEpsilon = 1e-5;

// What tweens and sequences share: delay, easing, loops, a target whose
// expiry stops the animation, update and completion callbacks.
// Never keep an Animation& beyond the statement that built it; keep a
// TweenHandle instead.
class Animation : public std::enable_shared_from_this<Animation> {
public:
    virtual ~Animation() = default;
    Animation(const Animation&) = delete;
    Animation& operator=(const Animation&) = delete;

    // Not yet completed, killed or stopped by its target (waiting in its
    // delay counts as active).
    bool IsActive() const;
    // Active and past its delay: its values are moving.
    bool IsPlaying() const;

    // Stops at once. Without `complete` the values stay where they are and
    // the completion is not called; with it the animation jumps to its end
    // (the end of the current pass when it loops without end) and completes.
    void Kill(bool complete = false);

    // Seconds of one pass, without the delay.
    virtual double PassDuration() const = 0;
    // Delay plus every pass; negative when the animation loops without end.
    double TotalDuration() const;

protected:
    Animation();

    void SetDelayImpl(float seconds);
    void SetEaseImpl(Ease ease) { _ease = ease; }
    void SetLoopsImpl(int loops, LoopType loopType);
    void SetTargetImpl(const LifeWatch& target) { _target = target; }
    void OnUpdateImpl(std::function<void()> callback) { _onUpdate = std::move(callback); }
    void OnCompleteImpl(std::function<void()> callback) { _onComplete = std::move(callback); }

    // Reads the start values, once, when the delay has passed.
    virtual void Begin() = 0;
    // Shows pass `pass` at eased progress `eased` (0 = start, 1 = end of the
    // pass, already turned round for the backward passes of a yoyo).
    virtual void Render(int pass, double eased, bool callbacks) = 0;
    // Shows the start values again (a sequence played backwards into the delay).
    virtual void RenderStart() = 0;

    LoopType GetLoopType() const { return _loopType; }
    bool WasKilled() const { return _killed; }
    void CheckNotFixed(const char* what) const;

private:
    friend class Sequence;
    friend class TweenManager;

    // The manager's step: adds game time, moves, completes.
    void Step(double dt);
    // Moves to `time` seconds of its own timeline (delay included).
    void Seek(double time, bool callbacks);
    bool IsNested() const { return _parent != nullptr; }
    bool IsTargetAlive() const { return _target.IsAlive(); }
    bool HasFinished() const { return _finished; }
    bool HasStarted() const { return _started; }

    double _delay = 0.0;
    int _loops = 1;  // -1: without end
    LoopType _loopType = LoopType::Restart;
    Ease _ease;
    LifeWatch _target;
    std::function<void()> _onUpdate;
    std::function<void()> _onComplete;

    const Animation* _parent = nullptr;  // the sequence that holds it
    double _elapsed = 0.0;
    bool _started = false;
    bool _finished = false;  // at the end of its last pass
    bool _done = false;      // completed as a top-level animation
    bool _killed = false;
    bool _completing = false;
};

}  // namespace hl
