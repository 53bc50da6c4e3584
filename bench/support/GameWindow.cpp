/*
 * Builds the runtime settings for the benches, opens the game with them and brings a chosen level
 * into play. OpenGame comes before StartLevel, which needs its runtime, and failures end the
 * process, so callers get no error to check.
 */
#include "GameWindow.h"

#include <cstdio>
#include <cstdlib>

#include "GameTypes.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/content/Resources.h"

namespace bench {

using namespace huelink;

namespace {

hl::RuntimeSettings GameWindow() {
    hl::RuntimeSettings settings;
    settings.windowed = true;
    settings.size = {405, 720};
    return settings;
}

}  // namespace

hl::RuntimeSettings UnpacedGameWindow() {
    hl::RuntimeSettings settings = GameWindow();
    settings.vsync = false;
    settings.fixedStep = 1.0f / 60.0f;
    return settings;
}

hl::RuntimeSettings PacedGameWindow() {
    hl::RuntimeSettings settings = GameWindow();
    settings.fixedStep = 0.0f;
    return settings;
}

std::unique_ptr<hl::Runtime> OpenGame(const hl::RuntimeSettings& settings, const char* bench) {
    hl::UseDesktopBackend();
    hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
    std::unique_ptr<hl::Runtime> runtime;
    try {
        // The backend and content root are set before the runtime is built. Only RuntimeError is
        // caught here; other exceptions reach the caller.
        runtime = std::make_unique<hl::Runtime>(settings);
    } catch (const hl::RuntimeError& error) {
        std::fprintf(stderr, "%s: %s (it needs a display; try xvfb-run)\n", bench, error.what());
        std::exit(1);
    }
    RegisterGameTypes();
    return runtime;
}

void StartLevel(hl::Runtime& runtime, const int level, const char* bench) {
    // Set before the load, so the start scene finds the chosen level.
    LevelDatabase::SetCurrentLevel(level);
    runtime.GetEngine().LoadSceneNow("Loading");
    for (int waited = 0; DataState::GameState != GameState::IN_GAME; ++waited) {
        // Counts frames, not seconds: unpaced, 3600 of them pass much faster than a minute.
        if (waited > 60 * 60) {
            std::fprintf(stderr, "%s: level %d did not start\n", bench, level);
            std::exit(1);
        }
        runtime.Frame();
    }
}

}  // namespace bench
