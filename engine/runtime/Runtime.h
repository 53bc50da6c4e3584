#pragma once

#include <future>
#include <memory>
#include <stdexcept>
#include <string>

#include <glm/vec2.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/content/Engine.h"
#include "engine/input/InputState.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/RedrawGate.h"
#include "engine/runtime/WindowBackend.h"

namespace hl {

class HandoverAudioDevice;

struct RuntimeSettings {
    bool windowed = false;           // false: no window, silent audio, nothing drawn
    glm::ivec2 size{720, 1280};      // the window's size, or the headless screen
    float fixedStep = 1.0f / 60.0f;  // seconds a frame; 0 measures real time
    std::string title;               // the window's title
    // Frames at the display's rate; where swaps do not wait for it (a
    // virtual display), paced to kPacedFrameRate instead. Off: as fast as
    // frames go.
    bool vsync = true;
    // Windowed, a frame that shows nothing new is neither drawn nor swapped
    // (see RedrawGate); with this set every frame is, as for a comparison.
    bool redrawEveryFrame = false;
};

inline constexpr double kPacedFrameRate = 60.0;

// The window could not be opened (no display) or the renderer not made.
class RuntimeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One engine with every system installed on its backends: the window and
// sound card of the program's WindowBackends when windowed; otherwise a headless screen, the
// headless renderer and silent audio. Input comes from the window and from
// the scripted pointer alike. The sound card opens beside the first frames
// (a machine without one takes a tenth of a second to say so); the game
// plays silently until it has.
class Runtime {
public:
    explicit Runtime(const RuntimeSettings& settings);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    Engine& GetEngine() { return _engine; }
    InputState& GetInput() { return _input; }
    ScriptedPointer& GetPointer() { return _pointer; }
    Renderer& GetRenderer() { return *_renderer; }
    // The draw lists of the last frame. A renderer that draws nothing gets
    // none, so headless they are built here, on the first call after a frame.
    const RenderList& LastFrame();

    // Runs one frame; false once the window was asked to close. The game's
    // steps run every frame; the drawing and the swap only when the frame
    // shows something new, and a paced window sleeps to the next frame
    // either way.
    bool Frame();
    // Whether the last frame was drawn and swapped.
    bool LastFrameShown() const { return _shownThisFrame; }
    void RunFrames(int count);

    // Draws the last frame again and writes it as a PNG; only windowed.
    bool SaveScreenshot(const std::string& path, std::string& error);

private:
    void ReadInput();
    void Render();
    void TakeOpenedAudio();
    void BuildFrame();

    RuntimeSettings _settings;
    InputState _input;
    ScriptedPointer _pointer;
    std::unique_ptr<WindowBackend> _window;
    std::unique_ptr<Renderer> _headlessRenderer;
    Renderer* _renderer = nullptr;
    RenderList _frame;
    RedrawGate _redraw;
    bool _shownThisFrame = false;
    // Sleeps to the next frame where swaps do not wait for the display, and
    // in frames not swapped where they do.
    std::unique_ptr<FramePacer> _pacer;
    HandoverAudioDevice* _audio = nullptr;
    std::future<std::unique_ptr<AudioDevice>> _openingAudio;
    long _frameBuiltAt = -1;  // the engine frame that _frame shows
    Engine _engine;
    bool _quit = false;
};

// Registers every component type of the engine with content; once per process.
void RegisterEngineTypes();

}  // namespace hl
