/*
 * Holds the process-wide haptics switch and the current device as two separate states, so
 * replacing the device leaves the switch as it was.
 */
#include "engine/platform/Haptics.h"

#include "engine/platform/HapticsRecording.h"

namespace hl {

namespace {

bool hapticsEnabled = true;

std::unique_ptr<HapticsDevice>& CurrentDevice() {
    static std::unique_ptr<HapticsDevice> device = std::make_unique<RecordingHaptics>();
    return device;
}

}  // namespace

void HapticsDevice::PlayFailure() {
    if (hapticsEnabled) {
        Play(HapticPattern::Failure);
    }
}

void HapticsDevice::Vibrate() { Play(HapticPattern::Vibration); }

void SetHapticsEnabled(const bool enabled) { hapticsEnabled = enabled; }

bool HapticsEnabled() { return hapticsEnabled; }

HapticsDevice& Haptics() { return *CurrentDevice(); }

void SetHaptics(std::unique_ptr<HapticsDevice> device) {
    // Destroys the previous device, and with a recording device its list of patterns, so
    // references from Haptics() end here.
    CurrentDevice() = device ? std::move(device) : std::make_unique<RecordingHaptics>();
}

}  // namespace hl
