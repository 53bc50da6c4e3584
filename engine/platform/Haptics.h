#pragma once

#include <memory>

namespace hl {

enum class HapticPattern {
    Failure,
    Vibration,  // the device's plain vibration, its own length and pattern
};

// A device that can play haptic patterns. Callers go through the public
// operations. The haptic feedback (PlayFailure) stays silent while haptics
// are switched off; the plain vibration is not haptic feedback and leaves
// the switch to its caller.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;

    void PlayFailure();
    void Vibrate();

protected:
    virtual void Play(HapticPattern pattern) = 0;
};

// The process-wide haptics switch: on when the process starts, changed only
// by these calls, untouched by scene loads and by a change of device.
void SetHapticsEnabled(bool enabled);
bool HapticsEnabled();

// The process-wide haptics device: a recording device until the app sets
// another. Passing null restores a fresh recording device.
HapticsDevice& Haptics();
void SetHaptics(std::unique_ptr<HapticsDevice> device);

}  // namespace hl
