#pragma once

#include "engine/render/RenderList.h"

namespace hl {

class Scene;

// Registers the rendering component types (camera, renderers, ...) with content.
void RegisterGraphicsTypes();

// The world part of a frame: camera, clear colour, light, meshes, particles, texts.
void BuildWorldDraws(Scene& scene, RenderList& frame);

}  // namespace hl
