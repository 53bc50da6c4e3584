/*
 * Turns SDL surfaces into OpenGL textures and gives them back. UploadSurface converts the pixels
 * to RGBA, packs the rows without padding, notes whether any pixel is translucent and hands the
 * bytes to the driver; DeleteTexture frees the id and empties the struct.
 */
#include "engine/backend/gl/GlTexture.h"

#include <algorithm>

#include <SDL.h>

namespace hl::gl {

Texture UploadSurface(SDL_Surface* surface) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (rgba == nullptr) {
        // Id 0 marks the empty texture, which DeleteTexture passes over.
        return {};
    }
    Texture texture;
    texture.width = rgba->w;
    texture.height = rgba->h;
    GenTextures(1, &texture.id);
    BindTexture(GL_TEXTURE_2D, texture.id);
    PixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Rows may be padded: upload them one pitch apart.
    std::string packed(static_cast<std::size_t>(rgba->w) * 4 * static_cast<std::size_t>(rgba->h), '\0');
    const auto* source = static_cast<const char*>(rgba->pixels);
    for (int row = 0; row < rgba->h; ++row) {
        std::copy_n(source + static_cast<std::ptrdiff_t>(row) * rgba->pitch, rgba->w * 4,
                    packed.data() + static_cast<std::ptrdiff_t>(row) * rgba->w * 4);
    }
    texture.opaque = true;
    // Alpha is the last of each pixel's four bytes, at offsets 3, 7, 11 and so on; the scan ends
    // at the first one below 255.
    for (std::size_t at = 3; at < packed.size() && texture.opaque; at += 4) {
        texture.opaque = static_cast<unsigned char>(packed[at]) == 255;
    }
    TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, packed.data());
    SDL_FreeSurface(rgba);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    return texture;
}

void DeleteTexture(Texture& texture) {
    if (texture.id != 0) {
        DeleteTextures(1, &texture.id);
    }
    // With the id back at 0, a second call deletes nothing.
    texture = {};
}

}  // namespace hl::gl
