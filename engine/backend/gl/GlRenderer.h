#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/gl/GlTextCache.h"
#include "engine/backend/gl/GlTexture.h"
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

    struct MeshBuffers {
        GLuint vertexArray = 0;
        GLuint vertexBuffer = 0;
        GLuint indexBuffer = 0;
        GLsizei indexCount = 0;
    };
    struct QuadVertex {
        float x, y, z;
        float u, v;
        float r, g, b, a;
    };

    void DrawMeshes(const RenderList& frame);
    void DrawMeshRun(MeshKind mesh, bool mirrored, std::size_t first, std::size_t count, bool outline);
    void DrawParticles(const RenderList& frame);
    void DrawWorldTexts(const RenderList& frame);
    void DrawUi(const RenderList& frame);
    void AddQuad(const glm::vec3 corners[4], const glm::vec4& color);
    void FlushQuads(const glm::mat4& matrix, GLuint texture);
    const gl::Texture* TextureOf(const UiDraw& draw);

    RenderSettings _settings;
    long _frames = 0;

    GLuint _litProgram = 0;
    GLuint _outlineProgram = 0;
    GLuint _particleProgram = 0;
    GLuint _quadProgram = 0;
    MeshBuffers _meshes[4];
    GLuint _instanceBuffer = 0;
    GLuint _particleArray = 0;
    GLuint _particleCorners = 0;
    GLuint _particleBuffer = 0;
    GLuint _quadArray = 0;
    GLuint _quadBuffer = 0;
    gl::Texture _white;

    std::vector<float> _instances;  // one frame's mesh instances
    std::vector<QuadVertex> _quadVertices;
    std::unique_ptr<gl::TextCache> _text;
    std::vector<gl::Texture> _images;  // by handle id - 1
    std::map<std::string, TextureHandle> _imagesByPath;
    std::set<std::string> _failedImages;
};

}  // namespace hl
