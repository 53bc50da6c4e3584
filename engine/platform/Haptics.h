#pragma once

#include <memory>

namespace hl {

enum class HapticPattern {
    Failure,
};

// A device that can play haptic patterns. Callers go through the public
// operations, which stay silent while haptics are switched off.
class HapticsDevice {
public:
    virtual ~HapticsDevice() = default;

    void PlayFailure();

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
