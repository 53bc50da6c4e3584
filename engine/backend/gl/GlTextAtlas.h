#pragma once

#include <functional>
#include <map>
#include <string>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/render/ShelfPacker.h"

typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier): SDL_ttf's own name

namespace hl::gl {

// Where a text sits in the atlas: texture coordinates (v = 0 at the top of
// the text) and its size in pixels.
struct TextImage {
    bool valid = false;
    glm::vec4 uv{0.0f};  // u0, v0 (top left), u1, v1 (bottom right)
    int width = 0;
    int height = 0;
};

// Texts rendered by SDL2_ttf into one coverage texture (sampled as white
// with the coverage as alpha; the shader tints it), cached by text, pixel
// size and weight. A small white block serves untextured quads. When the
// atlas is full it starts again empty, calling beforeReset first. The font
// is opened once a weight and set to each pixel size as it is asked for: a
// text that grows through a hundred sizes costs no hundred fonts.
class TextAtlas {
public:
    TextAtlas(std::string fontPath, int size);
    ~TextAtlas();

    TextAtlas(const TextAtlas&) = delete;
    TextAtlas& operator=(const TextAtlas&) = delete;

    // Opens the font and makes the texture; false with a reason.
    bool Initialise(std::string& error);

    // Lines split at '\n', centred on each other. Invalid for empty text,
    // a text larger than the atlas, or a font that fails.
    TextImage Get(const std::string& text, int pixelSize, bool bold);
    int LineHeight(int pixelSize, bool bold);

    glm::vec2 WhiteUv() const { return _whiteUv; }
    GLuint Texture() const { return _texture; }

    std::function<void()> beforeReset;

private:
    TTF_Font* Font(int pixelSize, bool bold);
    void Reset();

    using Key = std::tuple<std::string, int, bool>;

    std::string _fontPath;
    int _size;
    GLuint _texture = 0;
    ShelfPacker _packer;
    glm::vec2 _whiteUv{0.0f};
    TTF_Font* _fonts[2] = {nullptr, nullptr};  // regular, bold
    int _fontSizes[2] = {0, 0};                // the pixel size each is set to
    std::map<Key, TextImage> _entries;
    bool _fontFailed = false;
    bool _tooLargeTold = false;
};

}  // namespace hl::gl
