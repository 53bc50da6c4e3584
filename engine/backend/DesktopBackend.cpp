/*
 * Connects the engine's window and audio interfaces to the SDL2 and OpenGL classes.
 * UseDesktopBackend hands over two opening functions, one for a window with its renderer and one
 * for the audio device. The window function returns a DesktopWindow, which owns both parts and
 * forwards the calls to them.
 */
#include "engine/backend/DesktopBackend.h"

#include <SDL_hints.h>
#include <SDL_thread.h>

#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/backend/audio/MixerAudioDevice.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/runtime/WindowBackend.h"

namespace hl {

namespace {

class DesktopWindow final : public WindowBackend {
public:
    DesktopWindow(std::unique_ptr<Window> window, std::unique_ptr<GlRenderer> renderer)
        : _window(std::move(window)), _renderer(std::move(renderer)) {}

    void PumpEvents(InputState& input) override { _window->PumpEvents(input); }
    void SwapBuffers() override { _window->SwapBuffers(); }
    bool HasVsync() const override { return _window->HasVsync(); }
    glm::ivec2 DrawableSize() const override { return _window->DrawableSize(); }
    bool TakePixelsLost() override { return _window->TakePixelsLost(); }
    Renderer& GetRenderer() override { return *_renderer; }

    bool SaveScreenshot(const std::string& path, const RenderList& frame, std::string& error) override {
        // The back buffer is undefined after a swap: draw the frame again.
        _renderer->Render(frame);
        // The size is in pixels, not in the desktop's window units, so the capture covers the full
        // drawing surface on a high-DPI screen.
        const glm::ivec2 size = _window->DrawableSize();
        return WritePng(path, _renderer->CaptureFrame(size.x, size.y), error);
    }

private:
    // The renderer goes first, while the window's GL context lives.
    std::unique_ptr<Window> _window;
    std::unique_ptr<GlRenderer> _renderer;
};

std::unique_ptr<WindowBackend> OpenDesktopWindow(const WindowOptions& options, std::string& error) {
    WindowSettings windowSettings;
    windowSettings.title = options.title;
    windowSettings.width = options.size.x;
    windowSettings.height = options.size.y;
    windowSettings.vsync = options.vsync;
    // The window comes first: opening it creates the GL context and makes it current on this
    // thread, and the renderer is created against that context.
    std::unique_ptr<Window> window = Window::Open(windowSettings, error);
    if (!window) {
        return nullptr;
    }
    RenderSettings renderSettings;
    renderSettings.fontPath = options.fontPath;
    std::unique_ptr<GlRenderer> renderer = GlRenderer::Create(renderSettings, error);
    // Returning here also destroys the window that was just opened, so a failed renderer leaves
    // none on screen.
    if (!renderer) {
        return nullptr;
    }
    return std::make_unique<DesktopWindow>(std::move(window), std::move(renderer));
}

// Runs on a worker thread, which SDL did not start: its per-thread data is
// freed before the thread ends.
std::unique_ptr<AudioDevice> OpenAudioOnWorker() {
    std::unique_ptr<AudioDevice> device = OpenAudioDevice();
    SDL_TLSCleanup();
    return device;
}

}  // namespace

void KeepOwnSignalHandlers() { SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1"); }

void UseDesktopBackend() {
    KeepOwnSignalHandlers();
    // Neither function is called here, so no window or sound card is opened yet; the signal hint
    // above is in place before either can run.
    SetWindowBackends({&OpenDesktopWindow, &OpenAudioOnWorker});
}

}  // namespace hl
