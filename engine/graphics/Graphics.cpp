#include "engine/graphics/Graphics.h"

#include "engine/content/ComponentRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Scene.h"

namespace hl {

void RegisterGraphicsTypes() { ComponentRegistry::Register<Camera>("Camera"); }

void BuildWorldDraws(Scene& scene, RenderList& frame) {
    (void)scene;
    frame.ClearDraws();
    const Ref<Camera> camera = Camera::Main();
    if (camera) {
        frame.camera = camera->View();
        frame.clearColor = camera->backgroundColor;
    }
}

}  // namespace hl
