// spritegen: draws the game's sprites as PNG files.
//
//   spritegen <output folder>       the sprites of the game (content/Images)
//   spritegen --icon <file>         the desktop icon (packaging/huelink.png)
//
// Every sprite is drawn from the shapes in Sprites.cpp; the output is the same
// on every run.
#include <cstdio>
#include <filesystem>
#include <string>

#include "Sprites.h"
#include "engine/backend/Screenshot.h"

namespace {

bool Write(const std::filesystem::path& path, const spritegen::Sprite& sprite) {
    std::string reason;
    if (!hl::WritePng(path.string(), sprite.canvas.Image(), reason)) {
        std::fprintf(stderr, "spritegen: %s\n", reason.c_str());
        return false;
    }
    std::printf("%s\n", path.string().c_str());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icon") {
        return Write(argv[2], spritegen::DesktopIcon()) ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: spritegen <output folder> | spritegen --icon <file>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    for (const spritegen::Sprite& sprite : spritegen::AllSprites()) {
        const std::filesystem::path path = folder / (sprite.name + ".png");
        std::error_code error;
        std::filesystem::create_directories(path.parent_path(), error);
        if (error) {
            std::fprintf(stderr, "spritegen: cannot create %s: %s\n", path.parent_path().string().c_str(),
                         error.message().c_str());
            return 1;
        }
        if (!Write(path, sprite)) {
            return 1;
        }
    }
    return 0;
}
