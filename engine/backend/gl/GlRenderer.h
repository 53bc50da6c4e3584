#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/gl/GlMultisample.h"
#include "engine/backend/gl/GlTextAtlas.h"
#include "engine/backend/gl/GlTexture.h"
#include "engine/render/MeshBatch.h"
#include "engine/render/Renderer.h"

namespace hl {

struct PixelImage;

struct RenderSettings {
    std::string fontPath;  // see ChooseFontPath()
};

// OpenGL 3.3 core renderer for the window's context: lit meshes, outlines,
// transparent meshes (by render queue, then far to near), particles, world
// text, then the screen overlay.
class GlRenderer final : public Renderer {
public:
    // Needs a current OpenGL 3.3 context. Null with a reason on failure.
    static std::unique_ptr<GlRenderer> Create(const RenderSettings& settings, std::string& error);
    ~GlRenderer() override;

    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    void Render(const RenderList& frame) override;
    TextureHandle LoadTexture(const std::string& path) override;
    long FrameCount() const override { return _frames; }

    // The pixels of the frame just rendered (call before the swap), top row first.
    PixelImage CaptureFrame(int width, int height) const;

private:
    explicit GlRenderer(const RenderSettings& settings);
    bool Initialise(std::string& error);

    struct QuadVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };

    void DrawMeshes(const RenderList& frame);
    void DrawParticles(const RenderList& frame);
    void DrawWorldTexts(const RenderList& frame);
    // From the draw at `first` on; with `backdrop`, that first draw hides
    // everything under it.
    void DrawUi(const RenderList& frame, std::size_t first, bool backdrop);
    // Textured quads (texture 0: solid), drawn in order at the next flush;
    // a change of texture, matrix, blending or sampling starts a batch. Corners: bottom left, bottom right, top
    // right, top left; uv: left, top, right, bottom.
    void QueueQuad(const glm::mat4& matrix, GLuint texture, const glm::vec3 corners[4], const glm::vec4& color,
                   const glm::vec4& uv, bool blend = true, bool nearest = false);
    void FlushQuads();
    const gl::Texture* TextureOf(const UiDraw& draw);
    bool IsOpaqueImage(const UiDraw& draw);

    RenderSettings _settings;
    long _frames = 0;

    GLuint _litProgram = 0;
    GLuint _outlineProgram = 0;
    GLuint _quadProgram = 0;
    GLuint _solidProgram = 0;
    GLuint _nearestSampler = 0;
    GLuint _meshArray = 0;
    GLuint _meshVertices = 0;
    GLuint _meshIndices = 0;
    GLuint _quadArray = 0;
    GLuint _quadBuffer = 0;
    std::size_t _meshVertexBytes = 0;  // what the buffers hold room for
    std::size_t _meshIndexBytes = 0;
    std::size_t _quadBytes = 0;

    gl::MultisampleTarget _multisample;  // the world pass, when there is a world to draw
    MeshBatch _meshBatch;                // one frame's meshes
    // Quads drawn alike, in one range of the queued vertices.
    struct QuadBatch {
        glm::mat4 matrix;
        GLuint texture;
        bool blend;
        bool nearest;
        GLint first;
        GLsizei count;
    };
    std::vector<QuadVertex> _quadVertices;  // uploaded once a flush
    std::vector<QuadBatch> _quadBatches;
    std::unique_ptr<gl::TextAtlas> _text;
    std::vector<gl::Texture> _images;  // by handle id - 1
    std::map<std::string, TextureHandle> _imagesByPath;
    std::set<std::string> _failedImages;
};

}  // namespace hl
