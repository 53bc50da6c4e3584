/*
 * Gives a test its own runtime and points resource loading at the test content for the length of
 * one test. A test loads a scene by name, reaches its objects through Find and steps frames on the
 * runtime.
 */
#pragma once

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/anim/TweenManager.h"
#include "engine/content/Resources.h"
#include "engine/content/Time.h"
#include "engine/content/World.h"
#include "engine/runtime/Runtime.h"
#include "services_fresh.h"

namespace test {

// A headless runtime on fixed 1/60 s frames, reading tests/engine/data/graphics.
class GraphicsTest : public FreshServices {
protected:
    GraphicsTest() : runtime(hl::RuntimeSettings{}) {}

    void SetUp() override {
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/engine/data/graphics");
    }
    void TearDown() override {
        // The content root is static state, so it would leak into later tests in the same process
        // if it were not put back.
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        FreshServices::TearDown();
    }

    hl::Engine& engine() { return runtime.GetEngine(); }
    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }
    void Load(const std::string& name) { engine().LoadSceneNow(name); }

    // The first live object of the scene with this name.
    hl::GameObject& Find(const std::string& name) {
        for (const hl::Ref<hl::GameObject>& root : scene().GetRootObjects()) {
            if (hl::Transform* found = root->GetTransform().Find(name)) {
                return found->GetGameObject();
            }
        }
        // Throwing lets Find return a reference: a wrong name ends the test here with the name in
        // the message.
        throw std::runtime_error("no object " + name);
    }

    hl::Runtime runtime;
};

}  // namespace test
