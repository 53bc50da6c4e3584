#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/backend/gl/GlTexture.h"

typedef struct _TTF_Font TTF_Font;

namespace hl::gl {

// White text rendered by SDL2_ttf into textures (the shader tints them),
// cached by text, pixel size and weight. Entries unused for a while are freed.
class TextCache {
public:
    explicit TextCache(std::string fontPath);
    ~TextCache();

    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // False with a reason when the font cannot be opened.
    bool CheckFont(std::string& error);

    // The texture of a text (lines split at '\n', centred on each other);
    // an empty texture for empty text or when the font fails.
    const Texture& Get(const std::string& text, int pixelSize, bool bold);
    // The distance between two lines at that size, in pixels.
    int LineHeight(int pixelSize, bool bold);

    // Frees textures not asked for in the last `frames` calls of EndFrame().
    void EndFrame(long frames = 120);

private:
    TTF_Font* Font(int pixelSize, bool bold);

    struct Entry {
        Texture texture;
        long lastUsed = 0;
    };
    using Key = std::tuple<std::string, int, bool>;

    std::string _fontPath;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::map<Key, Entry> _entries;
    long _frame = 0;
    bool _fontFailed = false;
};

}  // namespace hl::gl
