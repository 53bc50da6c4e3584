#pragma once

#include "engine/scene/Component.h"

namespace huelink {

// The main menu's settings: a button that shows or hides the sound and the
// vibration switches.
class SettingsMenu : public hl::Component {
public:
    hl::Ref<hl::GameObject> SoundsButton;
    hl::Ref<hl::GameObject> vibrateButton;

    // The sound icon of the stored setting; the music plays or pauses to match.
    void RefreshSound();
    // The stored vibration setting goes into the haptics switch; its icon.
    void RefreshVibrate();
    // Flips the shown state of each setting button.
    void ToggleMenu();
    void SoundClicked();
    void VibrateClicked();

    void Awake() override;
    void Start() override;
    void Fields(hl::FieldVisitor& visitor) override;
};

}  // namespace huelink
