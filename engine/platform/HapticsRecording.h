#pragma once

#include <vector>

#include "engine/platform/Haptics.h"

namespace hl {

// Keeps every pattern it is asked to play, for tests and headless runs.
class RecordingHaptics final : public HapticsDevice {
public:
    const std::vector<HapticPattern>& Played() const { return _played; }

protected:
    void Play(const HapticPattern pattern) override { _played.push_back(pattern); }

private:
    std::vector<HapticPattern> _played;
};

}  // namespace hl
