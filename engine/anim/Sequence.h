#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/Animation.h"

namespace hl {

// A timeline of tweens (or other sequences). Each nested animation reads its
// start values when the timeline reaches it. Build a sequence before its
// first update; the animations added become part of it and are no longer
// run on their own. The timeline plays at an even pace (Linear) unless
// SetEase says otherwise; the nested animations keep their own curves.
class Sequence final : public Animation {
public:
    Sequence();

    // Adds `animation` at the end of the timeline.
    Sequence& Append(Animation& animation);
    // Adds `animation` at the start time of the last one appended, joined or
    // inserted.
    Sequence& Join(Animation& animation);
    // Adds `animation` at `seconds` from the start of the timeline.
    Sequence& Insert(float seconds, Animation& animation);
    // Lengthens the timeline by a pause at its end.
    Sequence& AppendInterval(float seconds);
    // Shifts everything added so far later by a pause at the start.
    Sequence& PrependInterval(float seconds);

    Sequence& SetEase(Ease ease);
    // Restart or Yoyo; Incremental is refused.
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Sequence& SetTarget(const LifeWatch& target);
    Sequence& OnComplete(std::function<void()> callback);

    double PassDuration() const override { return _length; }

private:
    struct Item {
        double start;
        double end;
        std::shared_ptr<Animation> animation;
    };

    void Add(double start, Animation& animation);
    void CheckBuilding() const;
    void Begin() override;
    void Render(int pass, double eased, bool callbacks) override;
    void RenderStart() override;
    // Puts every nested animation that has started back to its start values.
    void Rewind();
    // Moves the timeline from its current position to `to`.
    void MoveTo(double to, bool callbacks);

    std::vector<Item> _items;  // ordered by start time, then by order added
    double _length = 0.0;
    double _lastStart = 0.0;
    int _pass = 0;
    double _position = 0.0;
};

}  // namespace hl
