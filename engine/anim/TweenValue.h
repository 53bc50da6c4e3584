#pragma once

namespace hl {

// The animated value behind a Tween: reads its start when the tween starts
// and writes the value for a point of the tween's progress.
class TweenValue {
public:
    virtual ~TweenValue() = default;

    // Reads the start value. With `relative`, the end given at creation is an
    // offset from that start.
    virtual void Begin(bool relative) = 0;

    // Writes the value at eased progress t of a pass. `cycles` is the number
    // of whole start-to-end changes to add first (incremental loops).
    // t = 0 and t = 1 give the start and the end exactly.
    virtual void Apply(int cycles, float t) = 0;
};

}  // namespace hl
