#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/AudioDevice.h"

namespace hl {

// A sound loaded by resource path: "Sounds/merge-match" is the file
// Sounds/merge-match.wav under the content root. Clips are shared and cached
// by Resources; the sound itself lives in the audio device.
class AudioClip {
public:
    AudioClip(std::string path, std::filesystem::path file);

    // The clip at `path`; ContentError when its file is missing or is not a
    // WAV file the device can read.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // None when the clip's file does not exist; once read, the clip is kept
    // and its file not looked for again. A refused path or a file that is not
    // a readable WAV file still throws ContentError.
    static std::shared_ptr<AudioClip> TryLoad(const std::string& path);

    const std::string& GetPath() const { return _path; }
    // The sound on the current audio device.
    ClipHandle GetHandle() const;
    // Seconds.
    float GetLength() const;

private:
    std::string _path;
    std::filesystem::path _file;
};

// The Resources loader of clips (RegisterAudioTypes installs it).
std::shared_ptr<AudioClip> ReadAudioClip(const std::string& path);

}  // namespace hl
