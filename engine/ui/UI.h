#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderList.h"
#include "engine/scene/Ref.h"

namespace hl {

class Engine;
class GameObject;
class InputState;
class Scene;

// Registers the UI component types with content: Canvas, RectTransform,
// Image, Text, Button, Slider, HorizontalLayoutGroup (and the Sprite
// resource and the TextAnchor enum).
void RegisterUITypes();

// Adds the UI pointer events to the frame: the top-most raycast-target
// graphic under the pointer gets OnUIPointerDown (or its nearest ancestor
// that handles it); the object that got the down gets OnUIPointerUp at the
// release wherever the pointer is; a down and up on the same button clicks
// it. Marks the pointer as over the UI (InputState::SetPointerOverUI)
// before the collider events run.
void InstallUI(Engine& engine, InputState& input);

// The screen overlay of a frame, drawn over the world: replaces frame.ui.
void BuildUIDraws(Scene& scene, RenderList& frame);

// The objects of the raycast-target graphics under a screen point (pixels,
// origin bottom left), top-most first; only active, enabled graphics below
// active canvases, and not those scaled to nothing.
std::vector<Ref<GameObject>> RaycastUI(Scene& scene, const glm::vec2& screenPoint);

// Whether any raycast-target UI is under the pointer of the current engine.
bool IsPointerOverUI();

}  // namespace hl
