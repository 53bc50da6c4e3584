/*
 * Keeps one GL texture for each combination of text, pixel size and weight, and drops those that
 * go unused. Get stamps an entry with the current frame number whenever it is asked for, and
 * EndFrame advances that number and deletes entries whose stamp is too old. Fonts are cached
 * separately, one per size and weight, and stay open until the destructor.
 */
#include "engine/backend/gl/GlTextCache.h"

#include <algorithm>
#include <cstdio>

#include <SDL.h>
#include <SDL_ttf.h>

namespace hl::gl {

TextCache::TextCache(std::string fontPath) : _fontPath(std::move(fontPath)) {}

TextCache::~TextCache() {
    for (auto& [key, entry] : _entries) {
        DeleteTexture(entry.texture);
    }
    for (auto& [key, font] : _fonts) {
        TTF_CloseFont(font);
    }
}

bool TextCache::CheckFont(std::string& error) {
    if (Font(24, false) == nullptr) {
        error = "cannot open font '" + _fontPath + "': " + TTF_GetError();
        return false;
    }
    return true;
}

TTF_Font* TextCache::Font(const int pixelSize, const bool bold) {
    const std::pair<int, bool> key(pixelSize, bold);
    const auto found = _fonts.find(key);
    if (found != _fonts.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(_fontPath.c_str(), pixelSize);
    if (font == nullptr) {
        // Only successful fonts enter the map, so a failed open is tried again on each call but
        // reported once.
        if (!_fontFailed) {
            std::fprintf(stderr, "huelink: cannot open font '%s': %s\n", _fontPath.c_str(), TTF_GetError());
            _fontFailed = true;
        }
        return nullptr;
    }
    TTF_SetFontStyle(font, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    _fonts[key] = font;
    return font;
}

int TextCache::LineHeight(const int pixelSize, const bool bold) {
    TTF_Font* font = Font(pixelSize, bold);
    return font == nullptr ? pixelSize : TTF_FontLineSkip(font);
}

const Texture& TextCache::Get(const std::string& text, const int pixelSize, const bool bold) {
    // Shared result for every failure, so the returned reference is valid even when there is
    // nothing to draw.
    static const Texture none;
    const int size = std::clamp(pixelSize, 1, 512);
    const Key key(text, size, bold);
    const auto found = _entries.find(key);
    if (found != _entries.end()) {
        // Refreshing the stamp on a hit is what keeps text that is still being drawn from
        // expiring.
        found->second.lastUsed = _frame;
        return found->second.texture;
    }
    TTF_Font* font = Font(size, bold);
    if (font == nullptr || text.empty()) {
        return none;
    }
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = text.find('\n') == std::string::npos
                               ? TTF_RenderUTF8_Blended(font, text.c_str(), white)
                               : TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, 0);
    if (surface == nullptr) {
        return none;
    }
    Entry entry;
    entry.texture = UploadSurface(surface, true);
    entry.lastUsed = _frame;
    SDL_FreeSurface(surface);
    // Map nodes do not move, so the reference survives later insertions; it ends when EndFrame
    // erases the entry.
    return _entries.emplace(key, entry).first->second.texture;
}

void TextCache::EndFrame(const long frames) {
    ++_frame;
    for (auto it = _entries.begin(); it != _entries.end();) {
        // With frames = 2, an entry last used in frame 5 is kept when the counter reaches 7 and
        // deleted at 8. Passing 0 deletes every entry, since the counter has already moved on.
        if (_frame - it->second.lastUsed > frames) {
            DeleteTexture(it->second.texture);
            // Erasing returns the next iterator, so only the other branch advances.
            it = _entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace hl::gl
