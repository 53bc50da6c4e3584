#pragma once

#include <deque>

#include <glm/glm.hpp>

#include "engine/input/InputState.h"

namespace hl {

// A pointer driven by a script, one step per frame, for tests and the
// autoplayer. Queue steps, then call Step() once a frame after
// InputState::BeginFrame().
//
//   pointer.PressAt({100, 200});
//   pointer.MoveTo({300, 200}, 10);  // reaches it on the 10th frame
//   pointer.Release();
class ScriptedPointer {
public:
    void PressAt(const glm::vec2& position);
    // Moves in a straight line over `frames` frames (at least one).
    void MoveTo(const glm::vec2& position, int frames = 1);
    void Release();
    void Wait(int frames);
    // Press and release at one point on two frames in a row.
    void Click(const glm::vec2& position);

    // Applies this frame's step; does nothing once the script has run out.
    void Step(InputState& input);

    bool IsDone() const { return _steps.empty(); }

private:
    enum class Action { Press, Move, Release, Wait };
    struct FrameStep {
        Action action;
        glm::vec2 position;
    };

    // Where the pointer will be once every queued step has run.
    glm::vec2 _queuedPosition{0.0f};
    std::deque<FrameStep> _steps;
};

}  // namespace hl
