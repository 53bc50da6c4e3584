/*
 * Plays clips chosen by enum value, provided the stored sound switch is on. Looping sounds share
 * the one source fetched in Awake, while others get a temporary object each, so they can overlap.
 * Both paths then set volume, pitch and clip before playing.
 */
#include "Sound/SoundManager.h"

#include <array>

#include "Sound/SoundService.h"
#include "engine/content/ContentError.h"
#include "engine/content/World.h"
#include "engine/scene/GameObject.h"

namespace huelink {

namespace {

// By value of SoundManager::Sound.
constexpr std::array<const char*, 11> kClipNames = {
    "merge-match", "select-match",  "wrong-match", "explosion-match", "win-coin",  "background-music",
    "release",     "release-wrong", "victory",     "open-box",        "coin-move",
};

// A one-shot sound's object goes this long after its play, whatever the clip's length.
constexpr float kOneShotLifetime = 2.0f;

}  // namespace

void SoundManager::Awake() {
    _backgroundAudioSource = GetComponent<hl::AudioSource>();
    // Failing here keeps a missing source from surfacing later as a null reference in PlaySound or
    // SettingsMenu.
    if (!_backgroundAudioSource) {
        throw hl::ContentError("SoundManager on '" + GetGameObject().GetName() +
                               "': the object carries no AudioSource for the music");
    }
}

void SoundManager::PlaySound(const Sound sound, const bool isLoop, const float pitch, const float volume) {
    if (!Morvanet::Sound::SoundService::GetStateSound()) {
        return;
    }
    hl::Ref<hl::AudioSource> source;
    if (isLoop) {
        // Any looping sound takes over this source, replacing the clip it held.
        source = _backgroundAudioSource;
        source->SetLoop(true);
    } else {
        const hl::Ref<hl::GameObject> object = hl::CreateObject("AudioSource");
        source = object->AddComponent<hl::AudioSource>();
        source->SetLoop(false);
        hl::Destroy(object, kOneShotLifetime);
    }
    source->SetVolume(volume);
    source->SetPitch(pitch);
    source->SetClip(GetAudioClipByEnum(sound));
    source->Play();
}

std::shared_ptr<hl::AudioClip> SoundManager::GetAudioClipByEnum(const Sound sound) const {
    // The unsigned cast turns a negative value into a huge one, so the single range check below
    // rejects both ends: -1 becomes 4294967295.
    const auto index = static_cast<std::uint32_t>(sound);
    if (index >= kClipNames.size()) {
        return nullptr;
    }
    // SELECT_MATCH, value 1, loads "Sounds/select-match". The name table must keep the order of
    // the enum values.
    return GetAudioClipByKey(kClipNames[index], false);
}

std::shared_ptr<hl::AudioClip> SoundManager::GetAudioClipByKey(const std::string& key, const bool isVoice) const {
    return hl::AudioClip::TryLoad((isVoice ? "Sounds/Voice/" : "Sounds/") + key);
}

}  // namespace huelink
