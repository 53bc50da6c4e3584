#pragma once

namespace hl {

class Engine;
class InputState;

// Registers the collider types with content.
void RegisterPhysicsTypes();

// Adds the collider pointer events and the trigger contacts to the frame.
void InstallPhysics(Engine& engine, const InputState& input);

}  // namespace hl
