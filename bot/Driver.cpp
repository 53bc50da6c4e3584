/*
 * Plays the game as a player would: world points are turned into pixels for the scripted pointer,
 * and frames are run so that the game takes the input in. DragTo and DragGroup move to a point
 * fixed beforehand, while Drop uses Steering to measure the remaining gap anew in each frame.
 */
#include "Driver.h"

#include <cmath>
#include <utility>

#include <glm/geometric.hpp>

#include "Board/BlockGroupController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "Board/TileGroupController.h"
#include "engine/graphics/Camera.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "engine/ui/RectTransform.h"

namespace huelink {

namespace {

constexpr float kDropSpeed = 60.0f;  // pixels a frame
constexpr int kMaxDropFrames = 60;

}  // namespace

glm::vec2 ScreenOf(const glm::vec3& world) {
    const glm::vec3 screen = hl::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

glm::vec2 CentreOf(hl::RectTransform& rect) {
    const hl::PixelRect area = rect.GetScreenRect();
    return {area.x + area.width * 0.5f, area.y + area.height * 0.5f};
}

glm::vec3 BoxPoint(const SpawnerController& deck) {
    const hl::Ref<hl::BoxCollider> collider = deck.GetComponent<hl::BoxCollider>();
    return collider ? collider->WorldBox().center : deck.GetTransform().GetPosition();
}

bool Steering::Step(hl::ScriptedPointer& pointer, const glm::vec2& gap) {
    _frames += 1;
    const float distance = glm::length(gap);
    if (distance < 2.0f && _frames > 3) {
        return true;
    }
    // A long gap is cut to `speed`: 120 pixels at speed 60 are scaled by 0.5. A shorter one, 0
    // included, is taken whole, so a zero distance is never divided by.
    _finger += distance > _speed ? gap * (_speed / distance) : gap;
    pointer.MoveTo(_finger, 1);
    return false;
}

// The lambda holds the runtime by reference, so the runtime has to outlive the driver.
Driver::Driver(hl::Runtime& runtime)
    : _runtime(runtime), _frames([&runtime](const int count) {
          for (int i = 0; i < count; ++i) {
              runtime.Frame();
          }
      }) {}

Driver::Driver(hl::Runtime& runtime, RunFrames frames) : _runtime(runtime), _frames(std::move(frames)) {}

void Driver::Frames(const int count) { _frames(count); }

void Driver::Seconds(const double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }

bool Driver::RunUntil(const std::function<bool()>& done, const double seconds) {
    const int frames = static_cast<int>(seconds * 60.0);
    // Tests before each frame and once more after the last, so a condition that already holds
    // costs no frame.
    for (int i = 0; i < frames; ++i) {
        if (done()) {
            return true;
        }
        Frames(1);
    }
    return done();
}

void Driver::Click(const glm::vec2& screen) {
    _runtime.GetPointer().Click(screen);
    Frames(2);
}

void Driver::TapBox(const SpawnerController& deck) { Click(ScreenOf(BoxPoint(deck))); }

void Driver::DragTo(const glm::vec2& screen, const int frames) {
    hl::ScriptedPointer& pointer = _runtime.GetPointer();
    pointer.MoveTo(screen, frames);
    // Runs one frame more than the move is given before the finger lifts.
    Frames(frames + 1);
    pointer.Release();
    Frames(1);
}

void Driver::DragGroup(const hl::Ref<BlockGroupController>& group, const glm::vec3& target) {
    hl::ScriptedPointer& pointer = _runtime.GetPointer();
    pointer.PressAt(ScreenOf(group->GetTransform().GetPosition()));
    Frames(1);
    // Pressed on its own screen point, the lifted group is drawn over the target
    // once the finger rests where the drag component says.
    DragTo(group->GetDragObject()->FingerFor(target));
}

void Driver::Drop(const hl::Ref<BlockGroupController>& group, const hl::Ref<TileGroupController>& target) {
    hl::ScriptedPointer& pointer = _runtime.GetPointer();
    Steering finger(ScreenOf(group->GetTransform().GetPosition()), kDropSpeed);
    pointer.PressAt(finger.Finger());
    Frames(1);
    // The group can go away while frames run, and the loop also ends after 60 steps; in either
    // case the finger is still released below.
    while (group && finger.Frames() < kMaxDropFrames) {
        // Both points are read again in each frame, so the steering makes up for a lifted group
        // that is not drawn under the finger.
        const glm::vec3 tile = target->GetMiddleTile()->GetPosition();
        const glm::vec3 held = group->GetTransform().GetPosition();
        // The tiles take the group where it is drawn.
        if (finger.Step(pointer, ScreenOf(tile) - ScreenOf(held))) {
            break;
        }
        Frames(1);
    }
    pointer.Wait(2);
    pointer.Release();
    Frames(3);
}

}  // namespace huelink
