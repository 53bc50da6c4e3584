/*
 * Draws strings with SDL_ttf and packs their alpha into a single-channel GL texture, handing back
 * texture coordinates. Get looks in the cache first; on a miss it sets the font, renders, finds
 * room through the packer, uploads and remembers the result. Entries, packer and texels describe
 * the same layout, so Reset clears all three together and puts the white block back. Initialise
 * has to succeed before Get, because it creates the texture that uploads go to. The calls need the
 * GL context current, the destructor included.
 */
#include "engine/backend/gl/GlTextAtlas.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "engine/core/Log.h"

namespace hl::gl {

namespace {

constexpr int kWhiteBlock = 4;

}  // namespace

TextAtlas::TextAtlas(std::string fontPath, const int size)
    : _fontPath(std::move(fontPath)), _size(size), _packer(size, size, 2) {}

TextAtlas::~TextAtlas() {
    if (_texture != 0) {
        DeleteTextures(1, &_texture);
    }
    for (TTF_Font* font : _fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
}

bool TextAtlas::Initialise(std::string& error) {
    // Opening at an arbitrary size proves the file usable before any GL object is made; later
    // calls resize this same font.
    if (Font(24, false) == nullptr) {
        error = "cannot open font '" + _fontPath + "': " + TTF_GetError();
        return false;
    }
    GenTextures(1, &_texture);
    BindTexture(GL_TEXTURE_2D, _texture);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // One coverage channel, read as white with that alpha.
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    Reset();
    return true;
}

void TextAtlas::Reset() {
    // Runs while the old texels are still in place, the last moment at which quads holding old
    // coordinates can be drawn correctly.
    if (beforeReset) {
        beforeReset();
    }
    _entries.clear();
    _packer.Reset();
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(_size) * static_cast<std::size_t>(_size), 0);
    BindTexture(GL_TEXTURE_2D, _texture);
    // Rows of one-byte texels are tightly packed, while GL assumes rows padded to 4 bytes by
    // default.
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    TexImage2D(GL_TEXTURE_2D, 0, GL_R8, _size, _size, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glm::ivec2 at(0);
    _packer.Place(kWhiteBlock, kWhiteBlock, at);
    const std::vector<std::uint8_t> white(kWhiteBlock * kWhiteBlock, 255);
    TexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, kWhiteBlock, kWhiteBlock, GL_RED, GL_UNSIGNED_BYTE, white.data());
    // The centre of the block lies two texels from its edges, so linear filtering blends white
    // with white only. A block at (2, 2) in a 1024 atlas gives 4 / 1024, about 0.0039, on both
    // axes.
    _whiteUv = (glm::vec2(at) + glm::vec2(kWhiteBlock * 0.5f)) / static_cast<float>(_size);
}

TTF_Font* TextAtlas::Font(const int pixelSize, const bool bold) {
    const int weight = bold ? 1 : 0;
    if (TTF_Font* open = _fonts[weight]) {
        if (_fontSizes[weight] != pixelSize) {
            // On failure the recorded size stays as it was, so the next request for this size
            // tries again.
            if (TTF_SetFontSize(open, pixelSize) != 0) {
                LogLine("cannot set font '" + _fontPath + "' to " + std::to_string(pixelSize) +
                        " pixels: " + TTF_GetError());
                return nullptr;
            }
            _fontSizes[weight] = pixelSize;
        }
        return open;
    }
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    if (font == nullptr) {
        // Opening is retried on every call, but the failure is logged once to keep a missing font
        // from filling the log each frame.
        if (!_fontFailed) {
            LogLine("cannot open font '" + _fontPath + "': " + TTF_GetError());
            _fontFailed = true;
        }
        return nullptr;
    }
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    _fonts[weight] = font;
    _fontSizes[weight] = pixelSize;
    return font;
}

int TextAtlas::LineHeight(const int pixelSize, const bool bold) {
    TTF_Font* font = Font(std::clamp(pixelSize, 1, 512), bold);
    // Without a font the requested size stands in, so layout still gets a usable line height.
    return font == nullptr ? pixelSize : TTF_FontLineSkip(font);
}

TextImage TextAtlas::Get(const std::string& text, const int pixelSize, const bool bold) {
    // Clamping comes before the key is built, so requests for 600 and 512 pixels share one entry.
    const int size = std::clamp(pixelSize, 1, 512);
    const Key key(text, size, bold);
    const auto found = _entries.find(key);
    if (found != _entries.end()) {
        return found->second;
    }
    // Must come right before rendering: the font object is shared by all sizes of a weight, and
    // this call sets the one wanted.
    TTF_Font* font = Font(size, bold);
    if (font == nullptr || text.empty()) {
        return {};
    }
    const SDL_Color white{255, 255, 255, 255};
    // A wrap width of 0 breaks lines only at newlines, and the centring set when the font was
    // opened applies to this wrapped form.
    SDL_Surface* rendered = text.find('\n') == std::string::npos
                                ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                                : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    if (rendered == nullptr) {
        return {};
    }
    // A fixed pixel layout guarantees that alpha sits in the top eight bits, which the copy loop
    // below relies on.
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) {
        return {};
    }
    glm::ivec2 at(0);
    if (!_packer.Place(surface->w, surface->h, at)) {
        // Emptying the atlas makes every TextImage handed out earlier stale, so callers should not
        // keep one across later calls to Get. If the second attempt fails too, the text does not
        // fit even with only the white block present.
        Reset();
        if (!_packer.Place(surface->w, surface->h, at)) {
            if (!_tooLargeTold) {
                LogLine("text too large to draw: '" + text + "'");
                _tooLargeTold = true;
            }
            SDL_FreeSurface(surface);
            return {};
        }
    }
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h));
    for (int y = 0; y < surface->h; ++y) {
        // Rows are stepped by pitch, in bytes, since a surface may pad its rows; the coverage
        // buffer has no padding.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) +
                                                          static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            // Keeps alpha alone: 0x80FFFFFF becomes 0x80, half coverage.
            coverage[static_cast<std::size_t>(y * surface->w + x)] = static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    BindTexture(GL_TEXTURE_2D, _texture);
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    TexSubImage2D(GL_TEXTURE_2D, 0, at.x, at.y, surface->w, surface->h, GL_RED, GL_UNSIGNED_BYTE, coverage.data());
    TextImage image;
    image.valid = true;
    image.width = surface->w;
    image.height = surface->h;
    const float scale = 1.0f / static_cast<float>(_size);
    // Texels to 0..1 coordinates: a 100 by 20 text at (10, 30) in a 1000 atlas gives 0.01, 0.03,
    // 0.11, 0.05. Row 0 of the surface is uploaded first, which puts the top of the text at the
    // smaller v.
    image.uv = glm::vec4(at.x, at.y, at.x + surface->w, at.y + surface->h) * scale;
    SDL_FreeSurface(surface);
    _entries[key] = image;
    return image;
}

}  // namespace hl::gl
