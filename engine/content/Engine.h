#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/scene/Scene.h"

namespace hl {
class Template;
}

namespace hl {

// The phases of a frame that other systems fill, in frame order.
enum class FramePhase { Input, UIPointer, ColliderPointer, Contacts, Animations, Audio, Render };
inline constexpr int kFramePhases = static_cast<int>(FramePhase::Render) + 1;

// A background scene load. Progress stops at 0.9 while allowSceneActivation
// is false; the scene activates at the end of a frame once it is true.
class AsyncOperation {
public:
    bool allowSceneActivation = true;

    float GetProgress() const { return _progress; }
    bool IsDone() const { return _done; }

private:
    friend class Engine;
    std::string _sceneName;
    float _progress = 0.0f;
    bool _done = false;
};

// Owns the active scene and runs frames. One engine is the current one,
// reachable statically (hl::FindObjectOfType, hl::Instantiate, Time, ...):
// the first engine made becomes current, MakeCurrent() changes it, and the
// current engine's destruction leaves none current.
class Engine {
public:
    // A system of a phase; gets the frame's game (scaled) delta time.
    using System = std::function<void(float deltaTime)>;

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();  // throws std::logic_error when there is none
    static Engine* TryCurrent() { return _current; }
    void MakeCurrent() { _current = this; }

    int AddSystem(FramePhase phase, System system);
    void RemoveSystem(int id);

    // A fixed frame time (tests, headless); 0 measures real time.
    void SetFixedStep(float seconds) { _fixedStep = seconds; }

    // One frame, in this order: read input, UI pointer events, collider
    // pointer events, contacts, per-frame steps (Start, then Update),
    // routines, animations, end-of-frame destruction, scene switch, audio,
    // render.
    void Frame();
    void RunFrames(int count);

    Scene& GetScene() { return *_scene; }
    const FrameClock& GetClock() const { return _clock; }

    // Replaces the active scene with "Scenes/{name}.json" at the end of the frame.
    void LoadScene(const std::string& name);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
    // Replaces the scene at once; only outside Frame() (start-up, tests).
    void LoadSceneNow(const std::string& name);

private:
    struct SystemEntry {
        int id = 0;
        std::shared_ptr<const System> system;  // shared: a running one outlives its removal
    };

    void AdvanceClock();
    void RunSystems(FramePhase phase);
    void SwitchScene();
    void ActivateScene(const std::string& name, const Template& content);

    static inline Engine* _current = nullptr;

    std::unique_ptr<Scene> _scene;
    FrameClock _clock;
    float _fixedStep = 0.0f;
    std::chrono::steady_clock::time_point _lastFrame;
    bool _hasLastFrame = false;
    bool _inFrame = false;
    std::vector<SystemEntry> _systems[kFramePhases];  // by phase, in the order added
    int _nextSystemId = 1;
    std::string _pendingScene;
    std::shared_ptr<AsyncOperation> _pendingAsync;
    std::shared_ptr<Template> _asyncContent;
};

}  // namespace hl
