#include "engine/ui/Sprite.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace hl {

namespace {

// Sides beyond this are refused before anything decodes the image.
constexpr std::uint32_t kMaxSide = 8192;

std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// A PNG's signature and the size in its header, which comes first.
void CheckPngHeader(const std::string& label, const std::filesystem::path& file) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    unsigned char header[24] = {};
    std::ifstream in(file, std::ios::binary);
    in.read(reinterpret_cast<char*>(header), sizeof header);
    if (in.gcount() != sizeof header || std::memcmp(header, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0) {
        throw ContentError(label + ": not a PNG image");
    }
    const std::uint32_t width = BigEndian32(header + 16);
    const std::uint32_t height = BigEndian32(header + 20);
    for (const auto& [field, side] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (side == 0 || side > kMaxSide) {
            throw ContentError(label + ": " + field + ": must be from 1 to " + std::to_string(kMaxSide) +
                               " pixels, got " + std::to_string(side));
        }
    }
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    const std::filesystem::path file = Resources::Resolve(path, ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(path + ": no image " + path + ".png");
    }
    CheckPngHeader(path + ".png", file);
    return std::make_shared<Sprite>(Sprite{path, file.string()});
}

}  // namespace

void RegisterSpriteLoader() {
    Resources::RegisterLoader<Sprite>("Sprite", [](const std::string& path) { return LoadSprite(path); });
}

}  // namespace hl
