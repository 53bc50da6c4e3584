#pragma once

#include "engine/render/RenderList.h"

namespace hl {

class Engine;
class InputState;
class Scene;

// Registers the UI component types with content.
void RegisterUITypes();

// Adds the UI pointer events to the frame; marks the pointer as over the UI
// (InputState::SetPointerOverUI) before the collider events run.
void InstallUI(Engine& engine, InputState& input);

// The screen overlay of a frame, drawn over the world.
void BuildUIDraws(Scene& scene, RenderList& frame);

}  // namespace hl
