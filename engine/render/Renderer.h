#pragma once

#include <string>

#include "engine/render/RenderList.h"

namespace hl {

// Turns one frame's RenderList into pixels.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void Render(const RenderList& frame) = 0;

    // Whether frames given to Render become pixels; when not, the runtime
    // does not build them.
    virtual bool Draws() const { return true; }

    // Loads an image file (PNG) once; later calls with the same path return
    // the same handle. An invalid handle when the file cannot be read (said
    // once on stderr, naming the file).
    virtual TextureHandle LoadTexture(const std::string& path) = 0;

    // Frames rendered so far.
    virtual long FrameCount() const = 0;
};

// Draws nothing; for tests and headless runs.
class HeadlessRenderer final : public Renderer {
public:
    void Render(const RenderList& frame) override;
    bool Draws() const override { return false; }
    TextureHandle LoadTexture(const std::string& path) override;
    long FrameCount() const override { return _frames; }

private:
    long _frames = 0;
    std::vector<std::string> _texturePaths;
};

}  // namespace hl
