#include "Sound/SoundService.h"

#include "Storage/PreferenceService.h"

namespace Morvanet::Sound {

using Morvanet::Storage::PreferenceService;

void SoundService::EnableOrDisableSound(const std::function<void(bool)>& onChange) {
    SetStateSound(!GetStateSound());
    if (onChange) {
        onChange(GetStateSound());
    }
}

bool SoundService::GetStateSound() { return PreferenceService::Get<bool>(SOUND_KEY, true); }

void SoundService::SetStateSound(const bool state) { PreferenceService::Set<bool>(SOUND_KEY, state); }

bool SoundService::GetStateVibrate() { return PreferenceService::Get<bool>(VIBRATE_KEY, true); }

void SoundService::SetStateVibrate(const bool state) { PreferenceService::Set<bool>(VIBRATE_KEY, state); }

void SoundService::EnableOrDisableVibrate() { SetStateVibrate(!GetStateVibrate()); }

}  // namespace Morvanet::Sound
