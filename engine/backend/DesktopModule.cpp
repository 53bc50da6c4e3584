// The entry points of the loadable window backend (huelink-window.so). The
// game that loads it lends it the engine; it adds SDL2, OpenGL and SDL2_mixer.

#include "engine/backend/DesktopModule.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/backend/platform/HapticsSdl.h"

extern "C" {

__attribute__((visibility("default"))) void HuelinkUseWindowBackend() { hl::UseDesktopBackend(); }

__attribute__((visibility("default"))) hl::HapticsDevice* HuelinkMakeControllerHaptics() {
    return new hl::SdlControllerHaptics();
}
}
