#pragma once

#include "engine/platform/Haptics.h"

// What the loadable window backend offers, by name for dlsym.
extern "C" {
// UseDesktopBackend() of the loaded backend.
using HuelinkUseWindowBackendFunction = void (*)();
// A new SdlControllerHaptics, the caller's to delete.
using HuelinkMakeControllerHapticsFunction = hl::HapticsDevice* (*)();
}

namespace hl {

inline constexpr const char* kUseWindowBackendName = "HuelinkUseWindowBackend";
inline constexpr const char* kMakeControllerHapticsName = "HuelinkMakeControllerHaptics";

}  // namespace hl
