/*
 * Carries an animation through its delay, its passes and its end. Step adds time to _elapsed, and
 * Seek turns that time into a pass and an eased progress for Render, then runs the callbacks.
 * _killed ends an animation for good, while _finished is taken back when Seek goes backwards. A
 * callback may kill the animation, so Seek looks at _killed before it goes on.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace hl {

Animation::Animation() : _ease(DefaultEase()) {}

bool Animation::IsActive() const {
    if (_killed) {
        return false;
    }
    // Inside a sequence the parent decides, so a part that has played out stays active as long as
    // the sequence is.
    return _parent ? _parent->IsActive() : !_done;
}

bool Animation::IsPlaying() const { return IsActive() && _started; }

double Animation::TotalDuration() const {
    if (_loops < 0 && PassDuration() > 0.0) {
        return -1.0;
    }
    return _delay + PassDuration() * std::max(_loops, 1);
}

void Animation::CheckNotFixed(const char* what) const {
    if (_started || _parent) {
        throw std::logic_error(std::string("animation: ") + what +
                               " can't change once the animation has started or joined a sequence");
    }
}

void Animation::SetDelayImpl(float seconds) {
    CheckNotFixed("the delay");
    // Written as a negated test so that NaN is refused too.
    if (!(seconds >= 0.0f)) {
        throw std::invalid_argument("animation: the delay must be 0 or more, got " + std::to_string(seconds));
    }
    _delay = seconds;
}

void Animation::SetLoopsImpl(int loops, LoopType loopType) {
    CheckNotFixed("the loops");
    if (loops == 0 || loops < -1) {
        throw std::invalid_argument("animation: loops must be -1 (without end) or at least 1, got " +
                                    std::to_string(loops));
    }
    _loops = loops;
    _loopType = loopType;
}

void Animation::Kill(bool complete) {
    if (!IsActive() || _completing) {
        return;
    }
    // In a sequence, or with its target gone, the animation is killed without jumping to its end.
    // _completing makes a Kill from a callback during that jump return at once.
    if (complete && !_parent && _target.IsAlive()) {
        _completing = true;
        Seek(_elapsed, true);
        _completing = false;
    }
    _killed = true;
}

void Animation::Step(double dt) {
    if (!IsActive()) {
        return;
    }
    if (!_target.IsAlive()) {
        _killed = true;
        return;
    }
    if (!(dt > 0.0)) {
        return;  // a time scale of 0 freezes everything
    }
    _elapsed += dt;
    Seek(_elapsed, true);
    if (_finished && !_killed) {
        _done = true;
    }
}

void Animation::Seek(double time, bool callbacks) {
    const double local = time - _delay;
    if (local < -kTimeEpsilon && !_completing) {
        if (_started) {
            RenderStart();  // played backwards into the delay
            _finished = false;
        }
        return;
    }
    if (!_started) {
        _started = true;
        Begin();
        if (_killed) {
            return;
        }
    }

    // Which pass, how far into it, and whether the last one has ended.
    const double length = PassDuration();
    int pass = 0;
    double progress = 1.0;
    bool finished = true;
    if (length > 0.0) {
        // With passes of length 1 and 3 loops, local 2.5 gives pass 2 at progress 0.5. The epsilon
        // lets a time that rounding left just short of 2 count as pass 2, and the clamp then makes
        // its progress 0.
        const int reached = static_cast<int>(std::floor((std::max(local, 0.0) + kTimeEpsilon) / length));
        if (_completing) {
            pass = _loops > 0 ? _loops - 1 : reached;
        } else if (_loops > 0 && local >= length * _loops - kTimeEpsilon) {
            pass = _loops - 1;
        } else {
            pass = reached;
            progress = std::clamp((local - length * pass) / length, 0.0, 1.0);
            finished = false;
        }
    }
    // A pass of zero length ends at once: one pass, whatever the loops.

    const bool backward = _loopType == LoopType::Yoyo && pass % 2 == 1;
    // A backward pass ends at the start value: a Yoyo with 2 loops finishes in pass 1, at 0.
    double eased = backward ? 0.0 : 1.0;
    if (!finished) {
        const double t = backward ? 1.0 - progress : progress;
        // Linear keeps double precision: sequence timelines place their parts by it.
        eased = _ease == Ease::Linear ? t : EaseValue(_ease, static_cast<float>(t));
    }
    Render(pass, eased, callbacks);
    if (_killed) {
        return;
    }
    if (_onUpdate) {
        _onUpdate();
        if (_killed) {
            return;
        }
    }
    if (!finished) {
        _finished = false;
        return;
    }
    // Lets _onComplete run once per arrival at the end, until seeking back clears the flag.
    if (!_finished) {
        _finished = true;
        if (callbacks && _onComplete && _target.IsAlive()) {
            _onComplete();
        }
    }
}

}  // namespace hl
