/*
 * Connects the two settings buttons to the stored sound and vibration switches. A click flips the
 * stored switch first, and the matching refresh then reads it back to set the icon and the music
 * or haptics. Start runs both refreshes once, so the scene matches the store before the first
 * click.
 */
#include "Settings/SettingsMenu.h"

#include <string>

#include "Sound/SoundManager.h"
#include "Sound/SoundService.h"
#include "engine/content/FieldVisitor.h"
#include "engine/content/Resources.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace huelink {

namespace {

using Morvanet::Sound::SoundService;

// A button without an Image component is left as it is.
void ShowIcon(hl::GameObject& button, const std::string& path) {
    if (const hl::Ref<hl::Image> image = button.GetComponent<hl::Image>()) {
        image->sprite = hl::Resources::Load<hl::Sprite>(path);
    }
}

}  // namespace

// Both button references must be set and carry a Button, as neither is tested before use.
void SettingsMenu::Awake() {
    vibrateButton->GetComponent<hl::Button>()->AddListener([this] { VibrateClicked(); });
}

void SettingsMenu::Start() {
    SoundsButton->GetComponent<hl::Button>()->AddListener([this] { SoundClicked(); });
    RefreshSound();
    RefreshVibrate();
}

// The music source is null until SoundManager's Awake has run, so that must come first. Without a
// SoundManager in the scene, the icon alone changes.
void SettingsMenu::RefreshSound() {
    const hl::Ref<SoundManager> sound = GetScene().FindObjectOfType<SoundManager>();
    if (SoundService::GetStateSound()) {
        ShowIcon(*SoundsButton, "Images/icon-sound-on");
        if (!sound) {
            return;
        }
        const hl::Ref<hl::AudioSource> music = sound->GetBackgroundAudioSource();
        // PlaySound returns early while the sound is off, so the source may have no clip yet; the
        // first switch-on then loads it at half volume. Later ones just call Play and leave clip,
        // volume and pitch alone.
        if (!music->GetClip()) {
            sound->PlaySound(SoundManager::Sound::BACKGROUND_MUSIC, true, 1.0f, 0.5f);
        } else {
            music->Play();
        }
    } else {
        ShowIcon(*SoundsButton, "Images/icon-sound-off");
        if (sound) {
            sound->GetBackgroundAudioSource()->Pause();
        }
    }
}

void SettingsMenu::RefreshVibrate() {
    const bool vibrate = SoundService::GetStateVibrate();
    hl::SetHapticsEnabled(vibrate);
    ShowIcon(*vibrateButton, vibrate ? "Images/icon-vibrate-on" : "Images/icon-vibrate-off");
}

void SettingsMenu::ToggleMenu() {
    // Each button flips on its own, so if one is shown and the other hidden, they swap.
    SoundsButton->SetActive(!SoundsButton->IsActiveSelf());
    vibrateButton->SetActive(!vibrateButton->IsActiveSelf());
}

void SettingsMenu::SoundClicked() {
    SoundService::EnableOrDisableSound();
    RefreshSound();
}

void SettingsMenu::VibrateClicked() {
    SoundService::EnableOrDisableVibrate();
    RefreshVibrate();
}

void SettingsMenu::Fields(hl::FieldVisitor& visitor) {
    visitor.Field("SoundsButton", SoundsButton);
    visitor.Field("vibrateButton", vibrateButton);
}

}  // namespace huelink
