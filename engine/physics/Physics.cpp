#include "engine/physics/Physics.h"

#include <memory>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderPointerSystem.h"
#include "engine/physics/ContactSystem.h"

namespace hl {

void RegisterPhysicsTypes() { ComponentRegistry::Register<BoxCollider>("BoxCollider"); }

void InstallPhysics(Engine& engine, const InputState& input) {
    auto pointer = std::make_shared<ColliderPointerSystem>(input);
    auto contacts = std::make_shared<ContactSystem>();
    engine.AddSystem(FramePhase::ColliderPointer, [&engine, pointer](float) { pointer->Step(engine.GetScene()); });
    engine.AddSystem(FramePhase::Contacts, [&engine, contacts](float) { contacts->Step(engine.GetScene()); });
}

}  // namespace hl
