#pragma once

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Board/BlockGroupController.h"
#include "Board/BoardController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Tutorial/HandController.h"
#include "Tutorial/TutorialManager.h"
#include "Utils/LevelHandlers.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "scene_fixture.h"

namespace tutorialtest {

using namespace huelink;

// The real content with a small main scene of its own (tests/game/data/tutorial):
// camera, sound, board, deck, and the tutorial manager in a screen-overlay
// canvas, on fixed 1/60 s frames from a fresh store.
class TutorialScene : public SceneTest {
protected:
    TutorialScene() : runtime(hl::RuntimeSettings{}) {}

    void SetUp() override {
        SceneTest::SetUp();
        hl::Random::SetSeed(7);
        hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
    }

    // Creates the scene for stored level `level`.
    // A scene made before is destroyed first, as a scene load would.
    void Load(const int level) {
        if (loaded) {
            scene().Destroy(*loaded);
            Frames(1);
        }
        DataState::GameState = GameState::MAIN_MENU;
        LevelHandlers::ResetInstance();
        LevelDatabase::SetCurrentLevel(level);
        const std::string label = "tests/game/data/tutorial/TutorialScene.json";
        std::ifstream file(std::string(HUELINK_SOURCE_DIR) + "/" + label);
        if (!file) {
            throw std::runtime_error("cannot read " + label);
        }
        std::stringstream text;
        text << file.rdbuf();
        sceneTemplate = hl::ReadTemplate(label, text.str(), true);
        loaded = hl::Instantiate(*sceneTemplate);
        Frames(1);
    }

    // The level start up to IN_GAME: the deck and the board start, the
    // first deal and the step settle. OnStart is left to the test.
    void StartLevel() {
        Deck().OnStart();
        Board().OnStart();
        Seconds(1.2f);
        DataState::GameState = GameState::IN_GAME;
    }

    // The level start as the game runs it: OnStart 0.5 s after IN_GAME.
    void StartTutorial() {
        StartLevel();
        Seconds(0.5f);
        Tutorial().OnStart();
        Frames(1);
    }

    void Frames(const int count) { runtime.RunFrames(count); }
    void Seconds(const float seconds) { Frames(FramesOf(seconds)); }

    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }
    BoardController& Board() { return *Only<BoardController>(); }
    SpawnerController& Deck() { return *Only<SpawnerController>(); }
    TutorialManager& Tutorial() { return *Only<TutorialManager>(); }

    template <class T>
    hl::Ref<T> Only() {
        return OnlyIn<T>(scene());
    }

    // The top group of a deck column.
    hl::Ref<BlockGroupController> Top(const int column) { return Deck().GetLastBlockGroupController(column); }

    // The tile group named `name` ("top", "bottom") of the current step.
    hl::Ref<TileGroupController> Group(const std::string& name) {
        for (const hl::Ref<TileGroupController>& group : scene().FindObjectsOfType<TileGroupController>()) {
            if (group->GetGameObject().GetName() == name) {
                return group;
            }
        }
        throw std::runtime_error("no tile group " + name);
    }

    static bool ColliderOn(const hl::GameObject& object) {
        const hl::Ref<hl::BoxCollider> collider = object.GetComponent<hl::BoxCollider>();
        return collider && collider->IsEnabled();
    }
    // Whether every tile of the group can take contacts: 1; none: 0; mixed: -1.
    static int TilesOn(const TileGroupController& group) {
        int on = 0;
        for (const hl::Ref<TileController>& tile : group.GetTileControllers()) {
            on += ColliderOn(tile->GetGameObject()) ? 1 : 0;
        }
        const int count = static_cast<int>(group.GetTileControllers().size());
        return on == count ? 1 : (on == 0 ? 0 : -1);
    }

    glm::vec2 HandPoint() {
        const hl::Ref<HandController> hand = Tutorial().GetHand();
        if (!hand) {
            throw std::runtime_error("no hand");
        }
        const glm::vec3 p = hand->GetTransform().GetPosition();
        return {p.x, p.y};
    }
    float HandScale() { return Tutorial().GetHand()->GetTransform().GetLocalScale().x; }

    // Presses the group, drags its centre over the middle tile of `target`
    // and releases.
    void Drag(const hl::Ref<BlockGroupController>& group, const TileGroupController& target) {
        Drag(group, target.GetTileControllers()[1]->GetTransform().GetPosition());
    }
    void Drag(const hl::Ref<BlockGroupController>& group, const glm::vec3& target) {
        Driver(runtime, [this](const int count) { Frames(count); }).DragGroup(group, target);
    }

    void TapBox() {
        runtime.GetPointer().Click(ScreenOf(Deck().GetTransform().GetPosition()));
        Frames(2);
    }

    // The groups on the deck's columns.
    int GroupsOnDeck() { return static_cast<int>(Deck().GetBlockGroupControllers().size()); }

    hl::Runtime runtime;
    std::shared_ptr<hl::Template> sceneTemplate;
    hl::Ref<hl::GameObject> loaded;
};

}  // namespace tutorialtest
