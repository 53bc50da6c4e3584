/*
 * Stores the sound and vibration switches as preferences and consults them before playing or
 * vibrating. The methods are static and hold no state, so a change through one shows up in the
 * next query.
 */
#include "Sound/SoundService.h"

#include "Storage/PreferenceService.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/World.h"
#include "engine/platform/Haptics.h"

namespace Morvanet::Sound {

using Morvanet::Storage::PreferenceService;

void SoundService::EnableOrDisableSound(const std::function<void(bool)>& onChange) {
    SetStateSound(!GetStateSound());
    // An empty std::function throws when called, hence the test.
    if (onChange) {
        onChange(GetStateSound());
    }
}

// The default of true applies while no value is stored.
bool SoundService::GetStateSound() { return PreferenceService::Get<bool>(SOUND_KEY, true); }

void SoundService::SetStateSound(const bool state) { PreferenceService::Set<bool>(SOUND_KEY, state); }

bool SoundService::GetStateVibrate() { return PreferenceService::Get<bool>(VIBRATE_KEY, true); }

void SoundService::SetStateVibrate(const bool state) { PreferenceService::Set<bool>(VIBRATE_KEY, state); }

void SoundService::EnableOrDisableVibrate() { SetStateVibrate(!GetStateVibrate()); }

// The switch is tested first, so no object is created while the sound is off.
void SoundService::PlaySound(const std::shared_ptr<hl::AudioClip>& audioClip) {
    if (!GetStateSound()) {
        return;
    }
    const hl::Ref<hl::GameObject> object = hl::CreateObject("Sound");
    const hl::Ref<hl::AudioSource> source = object->AddComponent<hl::AudioSource>();
    source->SetClip(audioClip);
    source->Play();
}

void SoundService::Vibrate() {
    if (GetStateVibrate()) {
        hl::Haptics().Vibrate();
    }
}

}  // namespace Morvanet::Sound
