/*
 * Runs the game live in a window, headless for a number of frames, or in a window up to one
 * picture. Each way builds its settings, makes a runtime, loads the start scene and then steps
 * frames. A failed start gives status 1 after a line on stderr, while a stop request ends the
 * frames with status 0, which main replaces with the signal's status.
 */
#include "PlayGame.h"

#include <iostream>
#include <memory>

#include "GameTypes.h"
#include "SanitizerLeaks.h"
#include "WindowBackend.h"
#include "engine/content/ContentError.h"
#include "engine/core/Version.h"
#include "engine/platform/StopRequest.h"
#include "engine/runtime/Runtime.h"

namespace huelink {

namespace {

constexpr float kFrameStep = 1.0f / 60.0f;

hl::RuntimeSettings WindowSettings() {
    hl::RuntimeSettings settings;
    settings.windowed = true;
    settings.title = hl::ProductName();
    settings.size = {405, 720};  // portrait, fits a 720-pixel-high screen
    return settings;
}

// The runtime, or null after one line on stderr.
std::unique_ptr<hl::Runtime> OpenWindow(hl::RuntimeSettings settings) {
    std::string reason;
    // The backend must be in place before the runtime is made, since a windowed runtime works
    // through it.
    if (!LoadWindowBackend(reason)) {
        std::cerr << "huelink: cannot open the game window (" << reason << "); use --headless to run without one\n";
        return nullptr;
    }
    try {
        auto runtime = std::make_unique<hl::Runtime>(settings);
        KeepDriversLoaded();
        // Only a RuntimeError becomes a message here; other exceptions pass on to the caller.
        return runtime;
    } catch (const hl::RuntimeError& error) {
        std::cerr << "huelink: cannot open the game window (" << error.what()
                  << "); use --headless to run without one\n";
        return nullptr;
    }
}

bool LoadStartScene(hl::Runtime& runtime) {
    RegisterGameTypes();
    try {
        runtime.GetEngine().LoadSceneNow(kStartScene);
        return true;
    } catch (const hl::ContentError& error) {
        std::cerr << "huelink: " << error.what() << '\n';
        return false;
    }
}

}  // namespace

int PlayInWindow() {
    hl::RuntimeSettings settings = WindowSettings();
    settings.fixedStep = 0.0f;  // real time
    const std::unique_ptr<hl::Runtime> runtime = OpenWindow(settings);
    if (!runtime || !LoadStartScene(*runtime)) {
        return 1;
    }
    while (hl::StopRequested() == 0 && runtime->Frame()) {
    }
    return 0;
}

int PlayHeadless(const int frames) {
    hl::RuntimeSettings settings;
    // Game time advances by the same step however fast the frames run: 300 frames make five
    // seconds.
    settings.fixedStep = kFrameStep;
    hl::Runtime runtime(settings);
    if (!LoadStartScene(runtime)) {
        return 1;
    }
    for (int i = 0; i < frames && hl::StopRequested() == 0; ++i) {
        runtime.Frame();
    }
    return 0;
}

int TakeScreenshot(const std::string& file, const int frames) {
    hl::RuntimeSettings settings = WindowSettings();
    settings.fixedStep = kFrameStep;  // the same picture on every run
    // With a fixed step there is no need to wait for the display between frames.
    settings.vsync = false;
    const std::unique_ptr<hl::Runtime> runtime = OpenWindow(settings);
    if (!runtime || !LoadStartScene(*runtime)) {
        return 1;
    }
    for (int i = 0; i < frames; ++i) {
        if (hl::StopRequested() != 0) {
            // A stop request leaves without writing a picture.
            return 0;
        }
        if (!runtime->Frame()) {
            std::cerr << "huelink: the window was closed before the screenshot\n";
            return 1;
        }
    }
    std::string error;
    // The loop has ended, so this saves the state after exactly `frames` frames.
    if (!runtime->SaveScreenshot(file, error)) {
        std::cerr << "huelink: " << error << '\n';
        return 1;
    }
    return 0;
}

}  // namespace huelink
