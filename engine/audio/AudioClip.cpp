#include "engine/audio/AudioClip.h"

#include <system_error>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace hl {

namespace {

constexpr const char* kExtension = ".wav";

bool FileExists(const std::filesystem::path& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(file, error);
}

}  // namespace

AudioClip::AudioClip(std::string path, std::filesystem::path file) : _path(std::move(path)), _file(std::move(file)) {}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) { return Resources::Load<AudioClip>(path); }

std::shared_ptr<AudioClip> AudioClip::TryLoad(const std::string& path) {
    // A clip read once is in memory: a sound played again looks for no file.
    if (std::shared_ptr<AudioClip> loaded = Resources::Loaded<AudioClip>(path)) {
        return loaded;
    }
    if (!FileExists(Resources::Resolve(path, kExtension))) {
        return nullptr;
    }
    return Load(path);
}

// The device keeps its clips by file, so asking again is a lookup; asking
// each time keeps the handle right after a change of device.
ClipHandle AudioClip::GetHandle() const { return Audio().LoadClip(_file.string()); }

float AudioClip::GetLength() const { return Audio().ClipLength(GetHandle()); }

std::shared_ptr<AudioClip> ReadAudioClip(const std::string& path) {
    const std::filesystem::path file = Resources::Resolve(path, kExtension);
    if (!FileExists(file)) {
        throw ContentError(path + kExtension + ": file not found");
    }
    if (!Audio().LoadClip(file.string()).IsValid()) {
        throw ContentError(path + kExtension + ": not a readable WAV file");
    }
    return std::make_shared<AudioClip>(path, file);
}

}  // namespace hl
