#pragma once

#include <cmath>
#include <functional>
#include <stdexcept>
#include <string>

#include "Board/BlockGroupController.h"
#include "GameTypes.h"
#include "bot/Driver.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/runtime/Runtime.h"
#include "game_fresh.h"

inline int FramesOf(const float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

// The engine's and the game's component types, registered once per process.
inline void RegisterTypesOnce() {
    static const bool registered = [] {
        hl::RegisterEngineTypes();
        huelink::RegisterGameTypes();
        return true;
    }();
    (void)registered;
}

// A fresh game with every type registered. The content root, which the
// engine's reset leaves, goes back to the game's content afterwards.
class SceneTest : public FreshGame {
protected:
    void SetUp() override {
        FreshGame::SetUp();
        RegisterTypesOnce();
    }

    void TearDown() override {
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
        FreshGame::TearDown();
    }
};

// The one component of type T in `scene`; throws when there is none.
template <class T>
hl::Ref<T> OnlyIn(hl::Scene& scene, const std::string& where = "the scene") {
    hl::Ref<T> found = scene.FindObjectOfType<T>(true);
    if (!found) {
        throw std::runtime_error("no component of the asked type in " + where);
    }
    return found;
}
