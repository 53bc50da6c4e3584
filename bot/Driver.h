#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/Ref.h"

namespace hl {
class RectTransform;
class Runtime;
class ScriptedPointer;
}  // namespace hl

namespace huelink {

class BlockGroupController;
class SpawnerController;
class TileGroupController;

// Where the main camera shows a world point, in pixels.
glm::vec2 ScreenOf(const glm::vec3& world);
// The middle of a UI element on the screen.
glm::vec2 CentreOf(hl::RectTransform& rect);
// Where a tap on the deck's box goes: its collider's centre, or the deck's
// position when it has none.
glm::vec3 BoxPoint(const SpawnerController& deck);

// The finger of a closed-loop drag. Each frame it moves at most `speed`
// pixels to close the gap between what it holds and where that should go.
class Steering {
public:
    Steering(const glm::vec2& finger, float speed) : _finger(finger), _speed(speed) {}

    // Counts a frame. True once the gap is under 2 pixels after the first
    // three frames: the finger stays. Otherwise queues the finger's next step.
    bool Step(hl::ScriptedPointer& pointer, const glm::vec2& gap);

    const glm::vec2& Finger() const { return _finger; }
    int Frames() const { return _frames; }

private:
    glm::vec2 _finger;
    float _speed;
    int _frames = 0;
};

// Plays a running game through its scripted pointer and runs its frames:
// the runtime's own, or the given function's.
class Driver {
public:
    using RunFrames = std::function<void(int)>;

    explicit Driver(hl::Runtime& runtime);
    Driver(hl::Runtime& runtime, RunFrames frames);

    void Frames(int count);
    void Seconds(double seconds);
    // Runs frames until `done` holds; false when it did not within `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds = 10.0);

    // Presses and releases there; runs the two frames.
    void Click(const glm::vec2& screen);
    void Click(hl::RectTransform& rect) { Click(CentreOf(rect)); }
    void TapBox(const SpawnerController& deck);

    // With the finger down: moves it to `screen` over `frames` frames, then
    // releases there.
    void DragTo(const glm::vec2& screen, int frames = 6);
    // Presses the group, moves the finger over six frames so that the group's
    // centre is drawn over `target`, and releases.
    void DragGroup(const hl::Ref<BlockGroupController>& group, const glm::vec3& target);
    // Presses the group, steers it until it is drawn over the middle tile of `target`,
    // releases, and lets the drop settle.
    void Drop(const hl::Ref<BlockGroupController>& group, const hl::Ref<TileGroupController>& target);

private:
    hl::Runtime& _runtime;
    RunFrames _frames;
};

}  // namespace huelink
