#pragma once

#include <string>

#include "engine/backend/gl/GlFunctions.h"

struct SDL_Surface;

namespace hl::gl {

struct Texture {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    bool opaque = false;  // no pixel below full alpha
};

// Uploads a surface of any format as RGBA, top row first, filtered linearly.
Texture UploadSurface(SDL_Surface* surface);
void DeleteTexture(Texture& texture);

}  // namespace hl::gl
