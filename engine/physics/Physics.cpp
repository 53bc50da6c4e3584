#include "engine/physics/Physics.h"

namespace hl {

void RegisterPhysicsTypes() {}

void InstallPhysics(Engine& engine, const InputState& input) {
    (void)engine;
    (void)input;
}

}  // namespace hl
