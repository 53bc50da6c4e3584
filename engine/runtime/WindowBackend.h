#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

#include "engine/audio/AudioDevice.h"
#include "engine/input/InputState.h"
#include "engine/render/RenderList.h"
#include "engine/render/Renderer.h"

namespace hl {

// A window with its renderer, as a windowed runtime uses it.
class WindowBackend {
public:
    virtual ~WindowBackend() = default;

    // Feeds this frame's events into `input` (after input.BeginFrame()).
    virtual void PumpEvents(InputState& input) = 0;
    virtual void SwapBuffers() = 0;
    // Swaps wait for the display.
    virtual bool HasVsync() const = 0;
    // The drawing surface in pixels.
    virtual glm::ivec2 DrawableSize() const = 0;
    // True once after the window's pixels may have gone since the last
    // call (shown, exposed, resized): the next frame must be drawn.
    virtual bool TakePixelsLost() = 0;
    virtual Renderer& GetRenderer() = 0;
    // Draws `frame` again and writes it as a PNG.
    virtual bool SaveScreenshot(const std::string& path, const RenderList& frame, std::string& error) = 0;
};

struct WindowOptions {
    std::string title;
    glm::ivec2 size{0, 0};
    bool vsync = true;
    std::string fontPath;  // the labels' font
};

// What windowed runtimes open: a window and the sound card. The program sets
// them once (the desktop backend library has UseDesktopBackend()); without
// them a windowed runtime fails with RuntimeError.
struct WindowBackends {
    // Null with one line of reason when no window opens.
    std::unique_ptr<WindowBackend> (*openWindow)(const WindowOptions& options, std::string& error) = nullptr;
    // A silent device when no sound card opens. Called on a worker thread.
    std::unique_ptr<AudioDevice> (*openAudio)() = nullptr;
};

void SetWindowBackends(const WindowBackends& backends);
const WindowBackends& GetWindowBackends();

}  // namespace hl
