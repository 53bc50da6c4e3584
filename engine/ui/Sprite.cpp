/*
 * Loads sprites for Resources: the path is resolved to a PNG file, the file's structure is checked
 * from signature to end chunk, and a Sprite holding just the two paths is returned. No pixels are
 * decoded or kept here. Each failed check throws a ContentError that starts with the resource
 * path.
 */
#include "engine/ui/Sprite.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace hl {

namespace {

// Sides beyond this are refused before anything decodes the image.
constexpr std::uint32_t kMaxSide = 8192;

// PNG stores its numbers with the highest byte first, so the bytes 0, 0, 1, 0 read as 256 on a
// machine of either byte order.
std::uint32_t BigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

std::uint32_t Crc32(const unsigned char* bytes, const std::size_t size) {
    // Built once, on the first call; each entry holds the result of eight single-bit steps, so the
    // loop below takes a whole byte per lookup.
    static const auto kTable = [] {
        std::array<std::uint32_t, 256> table{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            table[n] = c;
        }
        return table;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc = kTable[(crc ^ bytes[i]) & 0xFF] ^ (crc >> 8);
    }
    return crc ^ 0xFFFFFFFFu;
}

// A PNG's signature, the size in its header, which comes first, and its
// chunks, each whole and with its check sum, up to the end chunk: a file cut
// short or damaged is refused here, in a window and without one alike.
void CheckPng(const std::string& label, const std::filesystem::path& file) {
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    // 24 bytes reach to the end of the height: signature 8, chunk length 4, type 4, width 4,
    // height 4. The size test comes first because the comparisons and reads after it rely on it. A
    // file that cannot be opened reads as empty and ends here too.
    if (text.size() < 24 || std::memcmp(bytes, kSignature, sizeof kSignature) != 0 ||
        std::memcmp(bytes + 12, "IHDR", 4) != 0) {
        throw ContentError(label + ": not a PNG image");
    }
    const std::uint32_t width = BigEndian32(bytes + 16);
    const std::uint32_t height = BigEndian32(bytes + 20);
    for (const auto& [field, side] : {std::pair{"width", width}, std::pair{"height", height}}) {
        if (side == 0 || side > kMaxSide) {
            throw ContentError(label + ": " + field + ": must be from 1 to " + std::to_string(kMaxSide) +
                               " pixels, got " + std::to_string(side));
        }
    }
    std::size_t at = sizeof kSignature;
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and check sum. The position never
        // passes the end of the text, so this unsigned subtraction cannot wrap.
        if (text.size() - at < 12) {
            throw ContentError(label + ": the image is cut short at byte " + std::to_string(text.size()));
        }
        const std::uint32_t length = BigEndian32(bytes + at);
        if (length > text.size() - at - 12) {
            throw ContentError(label + ": the image is cut short at byte " + std::to_string(text.size()));
        }
        const std::string type(text, at + 4, 4);
        // The sum covers the type and the data but not the length, hence the start at 4 and the 4
        // extra bytes.
        if (Crc32(bytes + at + 4, length + 4) != BigEndian32(bytes + at + 8 + length)) {
            throw ContentError(label + ": the image is damaged: chunk " + type + " at byte " + std::to_string(at) +
                               " fails its check sum");
        }
        at += 12 + length;
        if (type == "IEND") {
            return;
        }
    }
}

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    const std::filesystem::path file = Resources::Resolve(path, ".png");
    std::error_code error;
    // With the error code, a failing file query does not throw its own exception but is reported
    // as a missing image.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(path + ": no image " + path + ".png");
    }
    CheckPng(path + ".png", file);
    return std::make_shared<Sprite>(Sprite{path, file.string()});
}

}  // namespace

void RegisterSpriteLoader() {
    Resources::RegisterLoader<Sprite>("Sprite", [](const std::string& path) { return LoadSprite(path); });
}

}  // namespace hl
