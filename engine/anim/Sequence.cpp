/*
 * Plays child animations along one timeline. Building inserts items sorted by start time and grows
 * _length; this is allowed only until the sequence starts or is nested. Afterwards Render turns a
 * pass and an eased progress into a position, and MoveTo seeks the children between the old and
 * the new position. _pass and _position carry over between calls, so skipped passes can be caught
 * up one by one.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace hl {

namespace {

void CheckSeconds(float seconds, const char* what) {
    // Written as a negated comparison so that NaN is refused too.
    if (!(seconds >= 0.0f)) {
        throw std::invalid_argument(std::string("sequence: ") + what + " must be 0 or more, got " +
                                    std::to_string(seconds));
    }
}

}  // namespace

Sequence::Sequence() { SetEaseImpl(Ease::Linear); }

void Sequence::CheckBuilding() const {
    // Once nested, the parent has already copied this sequence's span, so a longer timeline would
    // no longer match it.
    if (HasStarted() || IsNested() || WasKilled()) {
        throw std::logic_error("sequence: can't add to a sequence that has started or is nested");
    }
}

void Sequence::Add(double start, Animation& animation) {
    CheckBuilding();
    if (&animation == this) {
        throw std::logic_error("sequence: can't add a sequence to itself");
    }
    if (animation.HasStarted() || animation.IsNested() || !animation.IsActive()) {
        throw std::logic_error("sequence: an animation can join a sequence only before it starts, and once");
    }
    // Includes the child's delay and all its passes; a negative result marks a child without end,
    // which would leave nothing to append after.
    const double span = animation.TotalDuration();
    if (span < 0.0) {
        throw std::invalid_argument("sequence: an animation that loops without end can't be nested");
    }
    animation._parent = this;
    // upper_bound puts a new item behind those with an equal start, which keeps the order added.
    const auto at = std::upper_bound(_items.begin(), _items.end(), start,
                                     [](double s, const Item& item) { return s < item.start; });
    _items.insert(at, Item{start, start + span, animation.shared_from_this()});
    _lastStart = start;
    // The maximum, since an item may end inside the timeline. Append 1 s, append 0.5 s, join 2 s:
    // the last two start at 1 and the length becomes 3.
    _length = std::max(_length, start + span);
}

Sequence& Sequence::Append(Animation& animation) {
    Add(_length, animation);
    return *this;
}

Sequence& Sequence::Join(Animation& animation) {
    Add(_lastStart, animation);
    return *this;
}

Sequence& Sequence::Insert(float seconds, Animation& animation) {
    CheckSeconds(seconds, "the insert time");
    Add(seconds, animation);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckBuilding();
    CheckSeconds(seconds, "an interval");
    // _lastStart stays, so a Join after the pause still lines up with the last animation added.
    _length += seconds;
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckBuilding();
    CheckSeconds(seconds, "an interval");
    for (Item& item : _items) {
        item.start += seconds;
        item.end += seconds;
    }
    _lastStart += seconds;
    _length += seconds;
    return *this;
}

Sequence& Sequence::SetEase(Ease ease) {
    SetEaseImpl(ease);
    return *this;
}

Sequence& Sequence::SetLoops(int loops, LoopType loopType) {
    if (loopType == LoopType::Incremental) {
        throw std::invalid_argument("sequence: incremental loops are for tweens only");
    }
    SetLoopsImpl(loops, loopType);
    return *this;
}

Sequence& Sequence::SetTarget(const LifeWatch& target) {
    SetTargetImpl(target);
    return *this;
}

Sequence& Sequence::OnComplete(std::function<void()> callback) {
    OnCompleteImpl(std::move(callback));
    return *this;
}

void Sequence::Begin() {
    _pass = 0;
    _position = 0.0;
}

void Sequence::Render(int pass, double eased, bool callbacks) {
    // One step may cross several passes. Going from pass 0 to pass 2 with Restart plays to the end
    // and rewinds twice before the final move, so no child is skipped.
    while (_pass < pass) {
        // Finish the current pass, then set up the next one.
        const bool backward = GetLoopType() == LoopType::Yoyo && _pass % 2 == 1;
        MoveTo(backward ? 0.0 : _length, callbacks);
        // A child's callback may kill this sequence; the values must then stay where they are.
        if (WasKilled()) {
            return;
        }
        ++_pass;
        // A yoyo needs no rewind, as its next pass begins where this one ended.
        if (GetLoopType() == LoopType::Restart) {
            Rewind();
        }
    }
    MoveTo(eased * _length, callbacks);
}

void Sequence::RenderStart() {
    Rewind();
    _pass = 0;
}

void Sequence::Rewind() {
    // Latest first, so that the earliest animation of a value has the last word.
    for (size_t i = _items.size(); i-- > 0;) {
        Animation& animation = *_items[i].animation;
        // A child that hasn't started has no start values to show, and one whose target is gone
        // must not be written to.
        if (animation.HasStarted() && !animation.WasKilled() && animation.IsTargetAlive()) {
            animation.RenderStart();
            // Otherwise the forward walk in MoveTo would skip the child in the next pass.
            animation._finished = false;
        }
    }
    _position = 0.0;
}

void Sequence::MoveTo(double to, bool callbacks) {
    const double from = _position;
    _position = to;
    // Equality counts as forward, so the first move to 0 starts the items placed at 0.
    if (to >= from) {
        // Forward, in timeline order: start what is reached, finish what ends.
        for (size_t i = 0; i < _items.size(); ++i) {
            const Item& item = _items[i];
            if (item.start > to + kTimeEpsilon) {
                break;
            }
            Animation& animation = *item.animation;
            if (animation.HasFinished() || animation.WasKilled() || !animation.IsTargetAlive()) {
                continue;
            }
            animation.Seek(to - item.start, callbacks);
            if (WasKilled()) {
                return;
            }
        }
        return;
    }
    // Backward, latest first, so that the earliest animation of a value has
    // the last word: the values become those of the timeline at `to`.
    for (size_t i = _items.size(); i-- > 0;) {
        const Item& item = _items[i];
        // Skips items not reached yet and items still at their end at `to`. Moving from 2 back to
        // 1.5, an item over 0 to 1 is left alone and one over 1 to 3 is sought to 0.5.
        if (item.start > from + kTimeEpsilon || item.end <= to + kTimeEpsilon) {
            continue;
        }
        Animation& animation = *item.animation;
        if (!animation.HasStarted() || animation.WasKilled() || !animation.IsTargetAlive()) {
            continue;
        }
        // Callbacks are off here whatever the caller passed. The child's time is negative when
        // `to` lies before its start.
        animation.Seek(to - item.start, false);
        if (WasKilled()) {
            return;
        }
    }
}

}  // namespace hl
