#pragma once

#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/BlockHelper.h"
#include "Board/BoardController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Global/DataState.h"
#include "Global/GameManager.h"
#include "Global/LevelDatabase.h"
#include "UI/AllTimeController.h"
#include "UI/EndGameButtonController.h"
#include "UI/FooterController.h"
#include "UI/PopupGlobalBonus.h"
#include "Utils/LevelHandlers.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/Runtime.h"
#include "scene_fixture.h"

namespace boardtest {

using namespace huelink;

constexpr float kFrame = 1.0f / 60.0f;
// A time measured in frames is right to one frame.
constexpr float kTolerance = kFrame + 1e-4f;

// A deck queue of `count` groups, cycling through five of three colours.
inline std::vector<std::string> Queue(const int count) {
    const char* const groups[] = {"RGB", "GBY", "BYO", "YOR", "ORG"};
    std::vector<std::string> queue;
    queue.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        queue.emplace_back(groups[i % 5]);
    }
    return queue;
}

// One sound played through the sound manager.
struct PlayedSound {
    std::string clip;  // "Sounds/merge-match"
    float volume = 0.0f;
    int frame = 0;
};

// The board test scene ("Scenes/BoardTest" of tests/game/data/board) in a
// headless runtime on fixed 1/60 s frames, with a fresh store. The stored
// level picks the layout folder; the test shapes the cached design. The
// scene has no tutorial: with no start to wait for, the first move of
// levels 1 and 2 would load its first step.
class BoardScene : public SceneTest {
protected:
    BoardScene() : runtime(hl::RuntimeSettings{}) {}

    void SetUp() override {
        SceneTest::SetUp();
        static const bool registered = [] {
            hl::ComponentRegistry::Register<GameManager>("GameManager");
            hl::ComponentRegistry::Register<FooterController>("FooterController");
            hl::ComponentRegistry::Register<EndGameButtonController>("EndGameButtonController");
            hl::ComponentRegistry::Register<PopupGlobalBonus>("PopupGlobalBonus");
            hl::ComponentRegistry::Register<AllTimeController>("AllTimeController");
            return true;
        }();
        (void)registered;
        hl::Random::SetSeed(7);
        hl::Resources::SetContentRoot(std::string(HUELINK_SOURCE_DIR) + "/tests/game/data/board");
    }

    // Loads the scene for stored level `level` and gives the design `steps`
    // steps and the queue `queue` (colour letters per group, "RGB"; a
    // leading '|' makes a COLUMN group).
    void Load(const int level, const int steps, const std::vector<std::string>& queue) {
        LevelDatabase::SetCurrentLevel(level);
        ShapeDesign(steps, queue);
        seen.clear();  // the new scene's sources may reuse the old ones' addresses
        BuildScene();
        Frames(1);
    }

    // The scene of the test: "Scenes/BoardTest" of the test content.
    virtual void BuildScene() { engine().LoadSceneNow("BoardTest"); }

    // Gives the cached design of the stored level `steps` steps, the first
    // holding `queue`.
    static void ShapeDesign(const int steps, const std::vector<std::string>& queue) {
        const std::shared_ptr<DataLevel> design = LevelHandlers::GetDataLevel();
        const auto groups = std::make_shared<BlockGroupList>();
        for (const std::string& text : queue) {
            groups->push_back(MakeGroup(text));
        }
        const auto list = std::make_shared<DataStepList>();
        for (int i = 0; i < steps; ++i) {
            list->push_back(std::make_shared<DataStep>(i + 1, i == 0 ? groups : std::make_shared<BlockGroupList>()));
        }
        design->SetDataSteps(list);
    }

    // The level start: deck, then board, then IN_GAME.
    void StartLevel() {
        Spawner().OnStart();
        Board().OnStart();
        DataState::GameState = GameState::IN_GAME;
    }

    // Starts the level and waits until the first deal and the step have settled.
    void StartAndSettle() {
        StartLevel();
        Frames(FramesOf(1.2f));
    }

    static std::shared_ptr<BlockGroup> MakeGroup(const std::string& text) {
        auto colors = std::make_shared<std::vector<ColorType>>();
        OrientationType orientation = OrientationType::ROW;
        for (const char c : text) {
            switch (c) {
            case '|': orientation = OrientationType::COLUMN; break;
            case 'R': colors->push_back(ColorType::RED); break;
            case 'G': colors->push_back(ColorType::GREEN); break;
            case 'Y': colors->push_back(ColorType::YELLOW); break;
            case 'B': colors->push_back(ColorType::BLUE); break;
            case 'O': colors->push_back(ColorType::ORANGE); break;
            case 'P': colors->push_back(ColorType::PURPLE); break;
            default: throw std::invalid_argument("bad colour letter in " + text);
            }
        }
        return std::make_shared<BlockGroup>(orientation, colors);
    }

    hl::Engine& engine() { return runtime.GetEngine(); }
    hl::Scene& scene() { return runtime.GetEngine().GetScene(); }

    void Frames(const int count) {
        for (int i = 0; i < count; ++i) {
            runtime.Frame();
            ++frame;
            CollectSounds();
        }
    }
    void Seconds(const float seconds) { Frames(FramesOf(seconds)); }

    BoardController& Board() { return *Only<BoardController>(); }
    SpawnerController& Spawner() { return *Only<SpawnerController>(); }

    template <class T>
    hl::Ref<T> Only() {
        return OnlyIn<T>(scene());
    }

    // The first live object with this name.
    hl::GameObject& Find(const std::string& name) {
        hl::GameObject* found = TryFind(name);
        if (found == nullptr) {
            throw std::runtime_error("no object " + name);
        }
        return *found;
    }
    hl::GameObject* TryFind(const std::string& name) {
        for (const hl::Ref<hl::GameObject>& root : scene().GetRootObjects()) {
            if (hl::Transform* found = root->GetTransform().Find(name)) {
                return &found->GetGameObject();
            }
        }
        return nullptr;
    }
    TileGroupController& Group(const std::string& name) { return *Find(name).GetComponent<TileGroupController>(); }
    TileController& Tile(const std::string& name) { return *Find(name).GetComponent<TileController>(); }

    // The material path a renderer shows.
    static std::string MaterialOf(const hl::Ref<hl::MeshRenderer>& renderer) {
        return renderer && renderer->GetSharedMaterial() ? renderer->GetSharedMaterial()->name : "";
    }

    // The top group of a deck column.
    hl::Ref<BlockGroupController> Top(const int column) { return Spawner().GetLastBlockGroupController(column); }

    // Presses the group, drags its centre over `target` (world x, z) and
    // releases; returns once the release has been handled.
    void Drag(const hl::Ref<BlockGroupController>& group, const glm::vec3& target) {
        Driver(runtime, [this](const int count) { Frames(count); }).DragGroup(group, target);
        MarkLastFrame();
    }

    // Taps the deck's box: press and release over its collider.
    void TapBox() {
        runtime.GetPointer().Click(ScreenOf(Find("Deck").GetTransform().GetPosition()));
        Frames(2);
        MarkLastFrame();
    }

    // Sounds played since the last call, by clip path.
    std::vector<PlayedSound> TakeSounds() {
        std::vector<PlayedSound> taken;
        taken.swap(sounds);
        return taken;
    }
    static int CountOf(const std::vector<PlayedSound>& played, const std::string& clip) {
        int count = 0;
        for (const PlayedSound& sound : played) {
            count += sound.clip == clip ? 1 : 0;
        }
        return count;
    }

    // Runs frames until `done` holds (at most `maxSeconds`); returns the
    // seconds since the frame before Mark(), so a change made in the first
    // frame after Mark() reads 1/60. Fails the test when it never holds.
    template <class Predicate>
    float Until(Predicate done, const float maxSeconds = 5.0f) {
        const int limit = frame + FramesOf(maxSeconds);
        while (!done()) {
            if (frame >= limit) {
                ADD_FAILURE() << "condition not reached in " << maxSeconds << " s";
                return -1.0f;
            }
            Frames(1);
        }
        return static_cast<float>(frame - mark) * kFrame;
    }
    void Mark() { mark = frame; }
    // The mark at the frame before the last one run: for a release just handled.
    void MarkLastFrame() { mark = frame - 1; }

    hl::Runtime runtime;
    int frame = 0;
    int mark = 0;
    std::vector<PlayedSound> sounds;

private:
    // Records each one-shot source once.
    void CollectSounds() {
        for (const hl::Ref<hl::AudioSource>& source : scene().FindObjectsOfType<hl::AudioSource>(true)) {
            // A source of a scene since unloaded may have left its address to
            // a new one: that one is new.
            hl::Ref<hl::AudioSource>& known = seen[source.Get()];
            const bool isNew = !known;
            known = source;
            if (!isNew || !source->GetClip()) {
                continue;
            }
            if (source->GetLoop()) {
                continue;
            }
            sounds.push_back({source->GetClip()->GetPath(), source->GetVolume(), frame});
        }
    }

    std::map<const void*, hl::Ref<hl::AudioSource>> seen;
};

}  // namespace boardtest
