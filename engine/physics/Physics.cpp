#include "engine/physics/Physics.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderPointerSystem.h"
#include "engine/physics/ContactSystem.h"

namespace hl {

namespace {

// The contact system of an engine, known to UpdateContacts while the
// engine keeps its frame systems.
class InstalledContacts {
public:
    explicit InstalledContacts(Engine& owner) : engine(owner) { All().push_back(this); }
    ~InstalledContacts() { std::erase(All(), this); }
    InstalledContacts(const InstalledContacts&) = delete;
    InstalledContacts& operator=(const InstalledContacts&) = delete;

    static std::vector<InstalledContacts*>& All() {
        static std::vector<InstalledContacts*> all;
        return all;
    }

    Engine& engine;
    OnColliders on;  // read by both systems, once per change of the scene
    ContactSystem contacts{on};
};

}  // namespace

void RegisterPhysicsTypes() { ComponentRegistry::Register<BoxCollider>("BoxCollider"); }

void InstallPhysics(Engine& engine, const InputState& input) {
    auto installed = std::make_shared<InstalledContacts>(engine);
    auto pointer = std::make_shared<ColliderPointerSystem>(input, installed->on);
    // The pointer's system holds `installed` too, for the list they share.
    engine.AddSystem(FramePhase::ColliderPointer,
                     [&engine, pointer, installed](float) { pointer->Step(engine.GetScene()); });
    engine.AddSystem(FramePhase::Contacts,
                     [&engine, installed](float) { installed->contacts.Step(engine.GetScene()); });
}

void UpdateContacts(const Scene& scene, const std::vector<const BoxCollider*>& colliders) {
    for (InstalledContacts* installed : InstalledContacts::All()) {
        if (&installed->engine.GetScene() == &scene) {
            installed->contacts.Update(installed->engine.GetScene(), colliders);
            return;
        }
    }
}

}  // namespace hl
