#pragma once

#include <functional>
#include <memory>

namespace hl {
class AudioClip;
}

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
    // While the sound is on: a new object "Sound" in the scene plays `audioClip`
    // once at full volume; the object stays.
    static void PlaySound(const std::shared_ptr<hl::AudioClip>& audioClip);
    // While the vibration is on: the device vibrates once.
    static void Vibrate();

protected:
    SoundService() = default;
    virtual ~SoundService() = 0;

private:
    static constexpr const char* SOUND_KEY = "SOUND_KEY";
    static constexpr const char* VIBRATE_KEY = "VIBRATE_KEY";
};

inline SoundService::~SoundService() = default;

}  // namespace Morvanet::Sound
