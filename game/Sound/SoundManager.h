#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace huelink {

// Plays the game's sound effects and its music, silenced by the player's
// sound switch. The music loops on the audio source of the manager's own
// object; every other sound plays on an object of its own that lives 2 s.
class SoundManager final : public hl::Component {
public:
    // Each value plays the clip "Sounds/" + its name in lower case with dashes.
    enum class Sound : std::int32_t {
        MERGE_MATCH = 0,
        SELECT_MATCH = 1,
        WRONG_MATCH = 2,
        EXPLOSION_MATCH = 3,
        WIN_COIN = 4,
        BACKGROUND_MUSIC = 5,
        RELEASE = 6,
        RELEASE_WRONG = 7,
        VICTORY = 8,
        OPEN_BOX = 9,
        COIN_MOVE = 10,
    };

    void PlaySound(Sound sound, bool isLoop, float pitch, float volume);
    hl::Ref<hl::AudioSource> GetBackgroundAudioSource() const { return _backgroundAudioSource; }

    // The object must carry an audio source for the music.
    void Awake() override;

private:
    std::shared_ptr<hl::AudioClip> GetAudioClipByEnum(Sound sound) const;
    std::shared_ptr<hl::AudioClip> GetAudioClipByKey(const std::string& key, bool isVoice) const;

    hl::Ref<hl::AudioSource> _backgroundAudioSource;
};

}  // namespace huelink
