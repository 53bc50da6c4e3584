#pragma once

#include "engine/render/RenderList.h"

namespace hl {

// Decides whether a built frame is drawn and shown. A frame that would give
// the pixels already on the screen is neither drawn nor swapped: the draw
// lists of every frame are compared with those shown last, so whatever
// moves, fades, changes its text or its material, or comes and goes (a
// tween, a routine, a particle, a direct write of a field) shows, and only
// what gives no pixel (an element off the screen) is left out. The first
// frame, and the first after the window's pixels may have gone (a resize,
// an expose), are drawn whatever they hold.
class RedrawGate {
public:
    // With `everyFrame` every frame is drawn, changed or not.
    explicit RedrawGate(bool everyFrame = false) : _everyFrame(everyFrame) {}

    // The pixels on the screen may be gone: the next frame is drawn.
    void Invalidate() { _shown = false; }
    bool Due(const RenderList& frame) const { return _everyFrame || !_shown || !SameOnScreen(frame, _onScreen); }
    // `frame` was drawn and swapped to the screen.
    void Shown(const RenderList& frame);

private:
    bool _everyFrame;
    bool _shown = false;
    RenderList _onScreen;
};

}  // namespace hl
