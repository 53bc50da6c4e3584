/*
 * Ties the engine to a window or to a headless renderer and runs it frame by frame. The
 * constructor picks the outputs, binds the input and registers the systems; Frame then runs the
 * engine, whose phases call back into ReadInput and Render. Render draws only what the redraw gate
 * finds due and leaves the result in _shownThisFrame, by which Frame decides on the swap and the
 * pacing. Audio opens on another thread and is taken over between frames.
 */
#include "engine/runtime/Runtime.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/audio/Audio.h"
#include "engine/audio/HandoverAudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/content/Resources.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Screen.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/FontSettings.h"
#include "engine/ui/UI.h"

namespace hl {

namespace {

// The save is read by many systems in a frame: one look at it serves them
// all. The store current at the end is told, should a frame have set another.
class FrameReads {
public:
    FrameReads() { Store().BeginReads(); }
    ~FrameReads() { Store().EndReads(); }
    FrameReads(const FrameReads&) = delete;
    FrameReads& operator=(const FrameReads&) = delete;
};

}  // namespace

void RegisterEngineTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    registered = true;
    RegisterGraphicsTypes();
    RegisterPhysicsTypes();
    RegisterUITypes();
    RegisterAudioTypes();
}

Runtime::Runtime(const RuntimeSettings& settings) : _settings(settings), _redraw(settings.redrawEveryFrame) {
    RegisterEngineTypes();
    if (settings.windowed) {
        const WindowBackends& backends = GetWindowBackends();
        // The backends are checked before use because a program may be built without any; a
        // windowed run then ends in an exception.
        if (backends.openWindow == nullptr || backends.openAudio == nullptr) {
            throw RuntimeError("no window backend in this program");
        }
        WindowOptions options;
        options.fontPath = ChooseFontPath(Resources::GetContentRoot().string());
        if (options.fontPath.empty()) {
            throw RuntimeError(MissingFontMessage(Resources::GetContentRoot().string()));
        }
        options.title = settings.title;
        options.size = settings.size;
        options.vsync = settings.vsync;
        std::string error;
        _window = backends.openWindow(options, error);
        if (!_window) {
            throw RuntimeError(error);
        }
        _renderer = &_window->GetRenderer();
        // Even with vsync a pacer is needed: a frame that is not drawn is not swapped either, so
        // nothing would hold the loop back.
        if (settings.vsync) {
            _pacer = std::make_unique<FramePacer>(kPacedFrameRate);
        }
        // A silent device stands in until the real one has opened, so sounds can be asked for from
        // the first frame. _audio keeps a plain pointer because ownership moves to SetAudio.
        auto audio = std::make_unique<HandoverAudioDevice>(std::make_unique<SilentAudioDevice>());
        _audio = audio.get();
        SetAudio(std::move(audio));
        _openingAudio = std::async(std::launch::async, backends.openAudio);
        Screen::SetSize(_window->DrawableSize());
    } else {
        _headlessRenderer = std::make_unique<HeadlessRenderer>();
        _renderer = _headlessRenderer.get();
        SetAudio(nullptr);
        Screen::SetSize(settings.size);
    }
    Input::Bind(&_input);
    _engine.MakeCurrent();
    _engine.SetFixedStep(settings.fixedStep);

    // The frame order itself is written once, in Engine::Frame().
    _engine.AddSystem(FramePhase::Input, [this](float) { ReadInput(); });
    InstallUI(_engine, _input);
    InstallPhysics(_engine, _input);
    InstallAnimations(_engine);
    _engine.AddSystem(FramePhase::Audio, [this](float) { Audio().Update(_engine.GetClock().unscaledDeltaTime); });
    _engine.AddSystem(FramePhase::Render, [this](float) { Render(); });
}

Runtime::~Runtime() {
    // Another runtime may have bound its own input since; that binding is left alone.
    if (Input::State() == &_input) {
        Input::Bind(nullptr);
    }
    // Waits for the opening thread to finish before the members go.
    if (_openingAudio.valid()) {
        _openingAudio.get();
    }
    SetAudio(nullptr);
}

void Runtime::TakeOpenedAudio() {
    // A wait of zero seconds only polls, so a slow audio device never holds up a frame.
    if (!_openingAudio.valid() || _openingAudio.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        return;
    }
    // get() leaves the future invalid, so later calls return at the check above.
    std::unique_ptr<AudioDevice> device = _openingAudio.get();
    // If SetAudio has installed another device meanwhile, _audio may no longer exist; the address
    // check comes first so that it is not touched, and the opened device is dropped.
    if (&Audio() == _audio && !device->IsSilent()) {
        _audio->HandOver(std::move(device));
    }
}

void Runtime::ReadInput() {
    _input.BeginFrame();
    if (_window) {
        _window->PumpEvents(_input);
        // The size is read after the events, so a resize counts in the same frame.
        Screen::SetSize(_window->DrawableSize());
        if (_window->TakePixelsLost()) {
            _redraw.Invalidate();
        }
    }
    _pointer.Step(_input);
    // Once set, the request to quit stays set.
    _quit = _quit || _input.QuitRequested();
}

void Runtime::Render() {
    // Cleared before the early return, so that Frame never swaps on the strength of an earlier
    // frame.
    _shownThisFrame = false;
    if (!_renderer->Draws()) {
        return;
    }
    BuildFrame();
    if (_redraw.Due(_frame)) {
        _renderer->Render(_frame);
        _shownThisFrame = true;
    }
}

void Runtime::BuildFrame() {
    BuildWorldDraws(_engine.GetScene(), _frame);
    BuildUIDraws(_engine.GetScene(), _frame);
    // Notes the frame number so that LastFrame builds the lists at most once per engine frame,
    // also when Render returned without building them.
    _frameBuiltAt = _engine.GetClock().frame;
}

const RenderList& Runtime::LastFrame() {
    if (_frameBuiltAt != _engine.GetClock().frame) {
        BuildFrame();
    }
    return _frame;
}

bool Runtime::Frame() {
    {
        // The inner scope ends the shared reads before the swap and any sleep.
        const FrameReads reads;
        _engine.Frame();
    }
    if (_window) {
        if (_shownThisFrame) {
            _window->SwapBuffers();
            // Recorded only after the swap, since the gate compares later frames with what is on
            // the screen.
            _redraw.Shown(_frame);
        }
        TakeOpenedAudio();
        // Only a drawn and swapped frame can have waited for the display. One left undrawn goes to
        // Wait(), which sleeps to the next tick.
        if (_pacer && _shownThisFrame && _window->HasVsync()) {
            _pacer->Restart();  // the swap waited for the display
        } else if (_pacer) {
            _pacer->Wait();
        }
    }
    return !_quit;
}

void Runtime::RunFrames(const int count) {
    for (int i = 0; i < count; ++i) {
        // The result is ignored: a request to quit does not cut the count short.
        Frame();
    }
}

bool Runtime::SaveScreenshot(const std::string& path, std::string& error) {
    if (!_window) {
        error = "screenshots need a window";
        return false;
    }
    // Hands over the draw lists built last, without building new ones.
    return _window->SaveScreenshot(path, _frame, error);
}

}  // namespace hl
