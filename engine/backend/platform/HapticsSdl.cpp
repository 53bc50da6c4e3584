/*
 * Plays haptic patterns as rumble on one SDL game controller. Play asks FindController for a
 * device at each call; the open handle is kept between calls and replaced when its controller is
 * gone.
 */
#include "engine/backend/platform/HapticsSdl.h"

#include <SDL.h>

#include "engine/backend/DesktopBackend.h"

namespace hl {

namespace {

// The failure pattern: one short, heavy buzz.
constexpr Uint16 kFailureLow = 0xA000;
// SDL takes motor strengths from 0 to 0xFFFF. The low-frequency motor runs harder here, 0xA000
// against 0x6000.
constexpr Uint16 kFailureHigh = 0x6000;
constexpr Uint32 kFailureMilliseconds = 200;
// The plain vibration: a longer, even buzz.
constexpr Uint16 kVibrationLow = 0x8000;
constexpr Uint16 kVibrationHigh = 0x8000;
constexpr Uint32 kVibrationMilliseconds = 400;

}  // namespace

SdlControllerHaptics::SdlControllerHaptics() {
    KeepOwnSignalHandlers();
    _initialised = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

SdlControllerHaptics::~SdlControllerHaptics() {
    // The handle belongs to the subsystem, so it is closed before the subsystem is quit.
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
    }
    // SDL counts the starts of a subsystem; only a start that succeeded may be paired with a quit.
    if (_initialised) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

SDL_GameController* SdlControllerHaptics::FindController() {
    if (!_initialised) {
        return nullptr;
    }
    if (_controller != nullptr && SDL_GameControllerGetAttached(_controller) == SDL_TRUE) {
        return _controller;
    }
    // The controller was unplugged: its handle is released before another is opened, or it would
    // leak.
    if (_controller != nullptr) {
        SDL_GameControllerClose(_controller);
        _controller = nullptr;
    }
    const int count = SDL_NumJoysticks();
    // A controller that fails to open leaves the handle null, so the loop goes on to the next
    // device.
    for (int i = 0; i < count && _controller == nullptr; ++i) {
        if (SDL_IsGameController(i) == SDL_TRUE) {
            _controller = SDL_GameControllerOpen(i);
        }
    }
    return _controller;
}

void SdlControllerHaptics::Play(const HapticPattern pattern) {
    SDL_GameController* const controller = FindController();
    if (controller == nullptr) {
        return;
    }
    switch (pattern) {
    case HapticPattern::Failure:
        // A controller without rumble refuses; nothing else to do then.
        SDL_GameControllerRumble(controller, kFailureLow, kFailureHigh, kFailureMilliseconds);
        break;
    case HapticPattern::Vibration:
        SDL_GameControllerRumble(controller, kVibrationLow, kVibrationHigh, kVibrationMilliseconds);
        break;
    }
}

}  // namespace hl
