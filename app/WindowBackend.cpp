/*
 * Loads the window library at run time and reaches its functions by name, so the game itself
 * starts without it. Open does the loading at most once and keeps the result in one shared record.
 * Both LoadWindowBackend and the rumble device go through it, and whichever comes first decides
 * the outcome for the other.
 */
#include "WindowBackend.h"

#include <dlfcn.h>

#include <filesystem>

#include "engine/backend/DesktopModule.h"
#include "engine/content/ContentRoot.h"

namespace huelink {

namespace {

constexpr const char* kFileName = "huelink-window.so";

struct LoadedBackend {
    bool tried = false;
    void* library = nullptr;
    std::string error;
};

LoadedBackend& Loaded() {
    static LoadedBackend loaded;
    return loaded;
}

void* Open() {
    LoadedBackend& loaded = Loaded();
    if (loaded.tried) {
        return loaded.library;
    }
    // Set before the work, so that a failure is remembered too: later calls return null at once
    // and the first error text stays.
    loaded.tried = true;
    const std::filesystem::path executable = hl::ExecutablePath();
    if (executable.empty()) {
        loaded.error = "cannot load the window backend: the game's own file is unknown";
        return nullptr;
    }
    // The path starts from the executable, not the working folder. With a relative part such as
    // "../lib/huelink", a game in /opt/game/bin looks in /opt/game/lib/huelink.
    const std::filesystem::path file =
        (executable.parent_path() / HUELINK_INSTALLED_WINDOW_BACKEND / kFileName).lexically_normal();
    // RTLD_NOW makes unresolved functions fail here with a reason, not later in the middle of
    // play.
    void* library = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
        // The loader's reason names the file.
        const char* reason = dlerror();
        loaded.error = "cannot load the window backend: " + (reason ? std::string(reason) : file.string());
        return nullptr;
    }
    const auto use = reinterpret_cast<HuelinkUseWindowBackendFunction>(dlsym(library, hl::kUseWindowBackendName));
    if (use == nullptr) {
        loaded.error = "cannot load the window backend " + file.string() + ": it has no " + hl::kUseWindowBackendName;
        return nullptr;
    }
    use();
    // Stored only after the backend is in use, so a non-null library means that the whole setup
    // succeeded.
    loaded.library = library;
    return library;
}

// Opens the backend's device at its first pattern.
class ControllerHaptics final : public hl::HapticsDevice {
public:
    void OpenDevice() {
        if (_opened) {
            return;
        }
        // Marked before the attempt, so a failed opening is not repeated at every pattern. The
        // failure stays silent here.
        _opened = true;
        if (void* library = Open()) {
            const auto make =
                reinterpret_cast<HuelinkMakeControllerHapticsFunction>(dlsym(library, hl::kMakeControllerHapticsName));
            if (make != nullptr) {
                // The device's code lives in the library, which must therefore stay loaded as long
                // as the device exists.
                _device.reset(make());
            }
        }
    }

protected:
    void Play(const hl::HapticPattern pattern) override {
        OpenDevice();
        if (!_device) {
            return;
        }
        // This device's switch has let the pattern through already.
        switch (pattern) {
        case hl::HapticPattern::Failure: _device->PlayFailure(); break;
        case hl::HapticPattern::Vibration: _device->Vibrate(); break;
        }
    }

private:
    bool _opened = false;
    std::unique_ptr<hl::HapticsDevice> _device;
};

}  // namespace

bool LoadWindowBackend(std::string& error) {
    if (Open() == nullptr) {
        error = Loaded().error;
        return false;
    }
    return true;
}

std::unique_ptr<hl::HapticsDevice> MakeControllerHaptics(const bool openNow) {
    auto haptics = std::make_unique<ControllerHaptics>();
    if (openNow) {
        haptics->OpenDevice();
    }
    return haptics;
}

}  // namespace huelink
