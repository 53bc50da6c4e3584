#pragma once

#include <functional>

namespace Morvanet::Sound {

// The player's sound and vibration switches, on until switched off. Every
// query reads the store; nothing is cached.
class SoundService {
public:
    // Flips the sound switch, then calls `onChange` (when given) with the
    // switch as read back from the store.
    static void EnableOrDisableSound(const std::function<void(bool)>& onChange = nullptr);
    static bool GetStateSound();
    static void SetStateSound(bool state);
    static bool GetStateVibrate();
    static void SetStateVibrate(bool state);
    static void EnableOrDisableVibrate();

protected:
    SoundService() = default;
    virtual ~SoundService() = 0;

private:
    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr const char* VIBRATE_KEY = "VIBRATE_KEY";
};

inline SoundService::~SoundService() = default;

}  // namespace Morvanet::Sound
