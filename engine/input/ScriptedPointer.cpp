/*
 * Queues pointer actions as one entry per frame and replays them into an InputState. Queueing
 * tracks where the script will end up, so moves and releases chain from there, not from the live
 * pointer.
 */
#include "engine/input/ScriptedPointer.h"

#include <algorithm>

namespace hl {

void ScriptedPointer::PressAt(const glm::vec2& position) {
    _steps.push_back({Action::Press, position});
    _queuedPosition = position;
}

void ScriptedPointer::MoveTo(const glm::vec2& position, const int frames) {
    const int count = std::max(frames, 1);
    const glm::vec2 start = _queuedPosition;
    for (int i = 1; i <= count; ++i) {
        // Going from x 100 to 300 in 10 frames, the first step is t = 0.1, x = 120; the last has t
        // = 1 and reaches the target.
        const float t = static_cast<float>(i) / static_cast<float>(count);
        _steps.push_back({Action::Move, start + (position - start) * t});
    }
    _queuedPosition = position;
}

void ScriptedPointer::Release() { _steps.push_back({Action::Release, _queuedPosition}); }

void ScriptedPointer::Wait(const int frames) {
    for (int i = 0; i < frames; ++i) {
        _steps.push_back({Action::Wait, _queuedPosition});
    }
}

void ScriptedPointer::Click(const glm::vec2& position) {
    PressAt(position);
    Release();
}

void ScriptedPointer::Step(InputState& input) {
    if (_steps.empty()) {
        return;
    }
    // Copied, because pop_front() destroys the queued entry.
    const FrameStep step = _steps.front();
    _steps.pop_front();
    switch (step.action) {
    case Action::Press: input.PointerPress(step.position); break;
    case Action::Move: input.PointerMove(step.position); break;
    case Action::Release: input.PointerRelease(step.position); break;
    case Action::Wait: break;
    }
}

}  // namespace hl
