#include "engine/ui/UI.h"

namespace hl {

void RegisterUITypes() {}

void InstallUI(Engine& engine, InputState& input) {
    (void)engine;
    (void)input;
}

void BuildUIDraws(Scene& scene, RenderList& frame) {
    (void)scene;
    (void)frame;
}

}  // namespace hl
