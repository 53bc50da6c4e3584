/*
 * Runs the game frame by frame: the clock advances, then systems and scene steps go in one fixed
 * order. Scene loads asked for by LoadScene or LoadSceneAsync are only noted, and SwitchScene
 * carries them out late in the frame, after destruction and before audio and render. LoadSceneNow
 * switches at once and is for use between frames. Systems belong to the engine and stay through a
 * scene change.
 */
#include "engine/content/Engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/content/ContentLoader.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/content/Time.h"
#include "engine/core/ScopedFlag.h"

namespace hl {

namespace {

// Longest real frame time that counts; a stall does not jump the game.
constexpr float kMaxFrameTime = 1.0f / 3.0f;
// Stands in for the first measured frame, which has no earlier time to subtract.
constexpr float kFirstFrameTime = 1.0f / 60.0f;

// A scene's content, read once per content root like any other resource.
struct SceneContent {
    std::shared_ptr<Template> content;
};

std::shared_ptr<Template> SceneContentOf(const std::string& name) {
    // A static local, so the loader is registered once, before the first load below needs it.
    static const bool registered = [] {
        Resources::RegisterLoader<SceneContent>("scene", [](const std::string& path) {
            return std::make_shared<SceneContent>(SceneContent{LoadSceneContent(path)});
        });
        return true;
    }();
    (void)registered;
    return Resources::Load<SceneContent>(name)->content;
}

}  // namespace

// The first engine becomes the current one; another made while it lives does not take its place.
Engine::Engine() : _scene(std::make_unique<Scene>("", &_clock)) {
    if (_current == nullptr) {
        _current = this;
    }
}

Engine::~Engine() {
    // Unloaded while _current is still set, so code that runs on unloading can call Current().
    _scene->Unload();
    _scene.reset();
    if (_current == this) {
        _current = nullptr;
    }
}

Engine& Engine::Current() {
    if (_current == nullptr) {
        throw std::logic_error("no current engine");
    }
    return *_current;
}

// Ids come from one counter for all phases, which is why RemoveSystem needs no phase. Within a
// phase, systems run in the order they were added.
int Engine::AddSystem(FramePhase phase, System system) {
    const int id = _nextSystemId++;
    _systems[static_cast<int>(phase)].push_back({id, std::make_shared<const System>(std::move(system))});
    return id;
}

void Engine::RemoveSystem(int id) {
    for (std::vector<SystemEntry>& systems : _systems) {
        std::erase_if(systems, [id](const SystemEntry& entry) { return entry.id == id; });
    }
}

void Engine::Frame() {
    if (_inFrame) {
        throw std::logic_error("Engine::Frame called inside a frame");
    }
    // Cleared on leaving the scope, also when a system throws, so that a later Frame() is not
    // refused.
    const ScopedFlag inFrame(_inFrame);
    AdvanceClock();

    // The frame order of the whole game, written once.
    RunSystems(FramePhase::Input);
    RunSystems(FramePhase::UIPointer);
    RunSystems(FramePhase::ColliderPointer);
    RunSystems(FramePhase::Contacts);
    _scene->RunStarts();
    _scene->RunUpdates();
    _scene->GetRoutines().Step();
    RunSystems(FramePhase::Animations);
    _scene->RunDestruction();
    SwitchScene();
    RunSystems(FramePhase::Audio);
    RunSystems(FramePhase::Render);
}

void Engine::RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
        Frame();
    }
}

void Engine::AdvanceClock() {
    // A positive fixed step replaces the real clock, and neither the first-frame time nor the cap
    // applies to it.
    float frameTime = _fixedStep;
    if (frameTime <= 0.0f) {
        const auto now = std::chrono::steady_clock::now();
        frameTime = _hasLastFrame ? std::chrono::duration<float>(now - _lastFrame).count() : kFirstFrameTime;
        // A stall of 2 seconds counts as a third of a second, in the unscaled time too.
        frameTime = std::clamp(frameTime, 0.0f, kMaxFrameTime);
        _lastFrame = now;
        _hasLastFrame = true;
    }
    _clock.frame += 1;
    _clock.unscaledDeltaTime = frameTime;
    // With a time scale of 0.5, a frame of 0.02 s moves `time` by 0.01 and `unscaledTime` by 0.02.
    _clock.deltaTime = frameTime * Time::GetTimeScale();
    _clock.unscaledTime += frameTime;
    _clock.time += _clock.deltaTime;
}

void Engine::RunSystems(FramePhase phase) {
    // Index loop: a system may add systems.
    const std::vector<SystemEntry>& systems = _systems[static_cast<int>(phase)];
    // The size is read anew on each round, so a system added to this phase while it runs gets its
    // first call in the same frame.
    for (size_t i = 0; i < systems.size(); ++i) {
        // A handle, not a copy of the function: copying one that holds
        // its system's state allocated on every call.
        const std::shared_ptr<const System> system = systems[i].system;
        (*system)(_clock.deltaTime);
    }
}

// The latest request wins: this drops a pending asynchronous load, and LoadSceneAsync drops a
// pending name.
void Engine::LoadScene(const std::string& name) {
    _pendingScene = name;
    _pendingAsync.reset();
    _asyncContent.reset();
}

std::shared_ptr<AsyncOperation> Engine::LoadSceneAsync(const std::string& name) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->_sceneName = name;
    _pendingScene.clear();
    _pendingAsync = operation;
    _asyncContent.reset();
    return operation;
}

void Engine::LoadSceneNow(const std::string& name) {
    // Switching destroys the current scene, which inside a frame may still be running its own
    // updates.
    if (_inFrame) {
        throw std::logic_error("LoadSceneNow called inside a frame; use LoadScene");
    }
    const std::shared_ptr<Template> content = SceneContentOf(name);
    ActivateScene(name, *content);
}

void Engine::SwitchScene() {
    if (!_pendingScene.empty()) {
        const std::string name = std::move(_pendingScene);
        // A moved-from string has no certain value, so it is cleared. This comes before the load,
        // so a scene that fails to load is not tried again on the next frame.
        _pendingScene.clear();
        const std::shared_ptr<Template> content = SceneContentOf(name);
        ActivateScene(name, *content);
        return;
    }
    if (!_pendingAsync) {
        return;
    }
    // The whole load happens within this one call. Progress then stays at 0.9 until activation is
    // allowed, which may already be so in the same frame.
    if (!_asyncContent) {
        const std::shared_ptr<AsyncOperation> operation = _pendingAsync;
        _pendingAsync.reset();  // bad content must not fail every frame
        _asyncContent = SceneContentOf(operation->_sceneName);
        _pendingAsync = operation;
        operation->_progress = 0.9f;
    }
    if (_pendingAsync->allowSceneActivation) {
        // Moved out of the members before activation, so that a load requested while the new scene
        // wakes is not wiped afterwards.
        const std::shared_ptr<AsyncOperation> operation = std::move(_pendingAsync);
        const std::shared_ptr<Template> content = std::move(_asyncContent);
        _pendingAsync.reset();
        _asyncContent.reset();
        ActivateScene(operation->_sceneName, *content);
        operation->_progress = 1.0f;
        operation->_done = true;
    }
}

void Engine::ActivateScene(const std::string& name, const Template& content) {
    auto next = std::make_unique<Scene>(name, &_clock);
    // Copied before the old scene is unloaded: if the copy throws, the old scene stays in place.
    // Waking comes last, when _scene already is the new scene.
    const std::vector<GameObject*> roots = CopyRoots(*next, content.GetRoots());
    _scene->Unload();
    _scene = std::move(next);
    _scene->Wake(roots);
}

}  // namespace hl
