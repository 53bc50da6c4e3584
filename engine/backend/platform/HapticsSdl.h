#pragma once

#include "engine/platform/Haptics.h"

// SDL's own declaration; the SDL headers stay inside the backend.
struct _SDL_GameController;                             // NOLINT(bugprone-reserved-identifier)
typedef struct _SDL_GameController SDL_GameController;  // NOLINT(bugprone-reserved-identifier)

namespace hl {

// Rumbles the first connected game controller; does nothing when there is
// none. Opens the game-controller part of SDL for its lifetime.
class SdlControllerHaptics final : public HapticsDevice {
public:
    SdlControllerHaptics();
    ~SdlControllerHaptics() override;

    SdlControllerHaptics(const SdlControllerHaptics&) = delete;
    SdlControllerHaptics& operator=(const SdlControllerHaptics&) = delete;

    // Whether a game controller is attached to rumble.
    bool HasController() { return FindController() != nullptr; }

protected:
    void Play(HapticPattern pattern) override;

private:
    SDL_GameController* FindController();

    bool _initialised = false;
    SDL_GameController* _controller = nullptr;
};

}  // namespace hl
