#pragma once

// A headless runtime and logging components shared by the physics tests.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "services_fresh.h"

namespace physicstest {

inline std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Logs "enter Self Other" / "exit Self Other" for each contact it hears.
class ContactLog : public hl::Component {
public:
    void OnTriggerEnter(hl::Component& other) override { Add("enter", other); }
    void OnTriggerExit(hl::Component& other) override { Add("exit", other); }

private:
    void Add(const std::string& what, hl::Component& other) {
        Events().push_back(what + " " + GetGameObject().GetName() + " " + other.GetGameObject().GetName());
    }
};

// Logs "down Self", "up Self", "enter Self", "exit Self" for the pointer
// events it handles: all four, or only the press when pressOnly is set.
class PointerLog : public hl::Component {
public:
    bool pressOnly = false;

    void OnPointerDown() override { Add("down"); }
    void OnPointerUp() override { Add("up"); }
    void OnPointerEnter() override { Add("enter"); }
    void OnPointerExit() override { Add("exit"); }
    bool HandlesPointer(hl::PointerEventType type) const override {
        return type == hl::PointerEventType::Down || !pressOnly;
    }
    void Fields(hl::FieldVisitor& visitor) override { visitor.Field("pressOnly", pressOnly); }

private:
    void Add(const std::string& what) { Events().push_back(what + " " + GetGameObject().GetName()); }
};

// A headless runtime on the content of tests/engine/data/physics.
class PhysicsTest : public test::FreshServices {
protected:
    void SetUp() override {
        hl::ComponentRegistry::Register<ContactLog>("ContactLog");
        hl::ComponentRegistry::Register<PointerLog>("PointerLog");
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/engine/data/physics");
        Events().clear();
    }
    hl::Engine& engine() { return runtime.GetEngine(); }
    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }

    // The events logged by the next `frames` frames.
    std::vector<std::string> Run(int frames = 1) {
        Events().clear();
        runtime.RunFrames(frames);
        return Events();
    }

    hl::Runtime runtime{hl::RuntimeSettings{}};
};

}  // namespace physicstest
