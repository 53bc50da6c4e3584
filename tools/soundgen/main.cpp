// soundgen: writes the game's sound clips as 16-bit mono WAV files.
//
//   soundgen <output folder>
//
// Every clip is synthesised from the note lists in Clips.cpp; the output is
// the same on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Clips.h"
#include "WavWriter.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: soundgen <output folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.string().c_str(), error.message().c_str());
        return 1;
    }
    for (const soundgen::Clip& clip : soundgen::AllClips()) {
        const std::string path = (folder / (std::string(clip.name) + ".wav")).string();
        const soundgen::Buffer buffer = clip.make();
        if (!soundgen::WriteWav(path, buffer)) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
        std::printf("%s  %.2f s  %d Hz\n", path.c_str(), soundgen::Seconds(buffer), buffer.sampleRate);
    }
    return 0;
}
