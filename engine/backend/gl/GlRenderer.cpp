/*
 * Draws a frame's render list with OpenGL: meshes first, then particles, then world texts, and
 * last the screen overlay. Meshes go out as one batch split into ranges by pass, while everything
 * else becomes textured or solid quads. QueueQuad collects these and FlushQuads draws them in
 * order, under the depth state in force at the time of the flush. The world passes go through the
 * multisampled target when it is available, and the overlay goes straight to the window. Create
 * must run with a GL context current, and so must the destructor.
 */
#include "engine/backend/gl/GlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/gl/GlShader.h"
#include "engine/backend/gl/UiCover.h"
#include "engine/core/Log.h"
#include "engine/render/Meshes.h"
#include "engine/render/PixelImage.h"

namespace hl {

namespace {

// Side length passed to the text atlas, which holds glyphs for the overlay and the world and the
// white block used by particles.
constexpr int kTextAtlasSize = 1024;

// Lit per vertex: the light is directional and has no highlight, so flat
// faces look the same as when lit per pixel, at a fraction of the fill cost.
const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 vColor;
void main() {
    float diffuse = max(dot(aNormal, -uLightDirection), 0.0);
    vColor = vec4(aColor.rgb * (uAmbient + uLightColor * diffuse), aColor.a);
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The hull: pushed out along the smooth normals by a width in pixels.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aWidth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    vec4 clip = uViewProjection * vec4(aPosition, 1.0);
    vec2 direction = (uViewProjection * vec4(aNormal, 0.0)).xy * uViewport;
    if (dot(direction, direction) > 1e-12) {
        clip.xy += normalize(direction) * aWidth * 2.0 / uViewport * clip.w;
    }
    vColor = aColor;
    gl_Position = clip;
}
)";

// Passes the vertex colour through; the lit, outline and solid quad programs share it.
const char* const kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

// Serves the textured and the solid quad programs, so both read the same vertex layout and the
// same uMatrix.
const char* const kQuadVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
}
)";

// The texel is multiplied by the vertex colour, so a white texel shows that colour unchanged.
const char* const kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

// Records the attribute in the bound vertex array, together with the buffer bound to
// GL_ARRAY_BUFFER at that moment, so both must be bound first. With a buffer bound, the pointer
// argument is a byte offset.
void SetFloatAttribute(const GLuint location, const GLint size, const GLsizei stride, const std::size_t offset) {
    gl::EnableVertexAttribArray(location);
    gl::VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

// A name the program does not use gives -1, which the glUniform calls ignore.
GLint Uniform(const GLuint program, const char* name) { return gl::GetUniformLocation(program, name); }

// Writes `bytes` of `data` into the bound buffer, which holds `capacity`
// bytes; it grows only when they do not fit. A buffer made anew for every
// upload leaves the driver a new block to find each time.
void Stream(const GLenum target, std::size_t& capacity, const void* data, const std::size_t bytes) {
    if (bytes > capacity) {
        // With room for 1000 bytes, an upload of 1200 grows the buffer to 2000, and one of 5000
        // grows it to 5000. The old contents are lost, which does no harm because each upload
        // starts at offset 0.
        capacity = std::max(bytes, capacity * 2);
        gl::BufferData(target, static_cast<GLsizeiptr>(capacity), nullptr, GL_DYNAMIC_DRAW);
    }
    gl::BufferSubData(target, 0, static_cast<GLsizeiptr>(bytes), data);
}

// The program must be in use already, since the uniform call writes to the current one. glm stores
// matrices by column as GL does, so no transpose is asked for.
void SetMatrix(const GLuint program, const char* name, const glm::mat4& matrix) {
    gl::UniformMatrix4fv(Uniform(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

}  // namespace

GlRenderer::GlRenderer(const RenderSettings& settings) : _settings(settings) {}

// A renderer whose Initialise fails is destroyed here, so the caller gets either a ready one or
// null with the reason in error.
std::unique_ptr<GlRenderer> GlRenderer::Create(const RenderSettings& settings, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(settings));
    if (!renderer->Initialise(error)) {
        return nullptr;
    }
    return renderer;
}

bool GlRenderer::Initialise(std::string& error) {
    std::string missing;
    // Comes first because everything below that touches GL calls through these pointers.
    if (!gl::LoadFunctions(missing)) {
        error = "OpenGL function " + missing + " is missing";
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    _text = std::make_unique<gl::TextAtlas>(_settings.fontPath, kTextAtlasSize);
    if (!_text->Initialise(error)) {
        return false;
    }
    // Queued quads hold texture coordinates into the atlas, so the hook draws those still waiting
    // before the contents they point at are replaced.
    _text->beforeReset = [this] { FlushQuads(); };

    // Each program is built only if the one before it succeeded. The error text therefore stays
    // that of the first failure, and a zero _solidProgram stands for a failure of any of the four.
    _litProgram = gl::BuildProgram("lit", kLitVertex, kFlatFragment, error);
    _outlineProgram = _litProgram == 0 ? 0 : gl::BuildProgram("outline", kOutlineVertex, kFlatFragment, error);
    _quadProgram = _outlineProgram == 0 ? 0 : gl::BuildProgram("quad", kQuadVertex, kQuadFragment, error);
    // Solid quads sample nothing: the software rasteriser fills them much faster.
    _solidProgram = _quadProgram == 0 ? 0 : gl::BuildProgram("solid quad", kQuadVertex, kFlatFragment, error);
    if (_solidProgram == 0) {
        return false;
    }
    // Every program is linked: the compiler's memory goes back before the
    // game's content fills the heap.
    if (gl::ReleaseShaderCompiler != nullptr) {
        gl::ReleaseShaderCompiler();
    }

    gl::GenVertexArrays(1, &_meshArray);
    // The vertex array remembers the attributes set up below and also the bound index buffer, so
    // drawing has to bind just this one object. Locations 0 to 3 match the layout in the lit and
    // outline shaders.
    gl::BindVertexArray(_meshArray);
    gl::GenBuffers(1, &_meshVertices);
    gl::BindBuffer(GL_ARRAY_BUFFER, _meshVertices);
    SetFloatAttribute(0, 3, sizeof(WorldVertex), offsetof(WorldVertex, position));
    SetFloatAttribute(1, 3, sizeof(WorldVertex), offsetof(WorldVertex, normal));
    SetFloatAttribute(2, 4, sizeof(WorldVertex), offsetof(WorldVertex, color));
    SetFloatAttribute(3, 1, sizeof(WorldVertex), offsetof(WorldVertex, width));
    gl::GenBuffers(1, &_meshIndices);
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshIndices);

    gl::GenVertexArrays(1, &_quadArray);
    gl::BindVertexArray(_quadArray);
    gl::GenBuffers(1, &_quadBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    // Three attributes cover the whole vertex, starting at x, u and r; the floats that belong to
    // each must follow one another in QuadVertex.
    SetFloatAttribute(0, 3, sizeof(QuadVertex), offsetof(QuadVertex, x));
    SetFloatAttribute(1, 2, sizeof(QuadVertex), offsetof(QuadVertex, u));
    SetFloatAttribute(2, 4, sizeof(QuadVertex), offsetof(QuadVertex, r));
    // Unbound so that later buffer bindings do not change the quad array.
    gl::BindVertexArray(0);

    gl::UseProgram(_quadProgram);
    // Set once, since a uniform stays with its program. Unit 0 is the one FlushQuads binds its
    // textures to.
    gl::Uniform1i(Uniform(_quadProgram, "uTexture"), 0);

    // A bound sampler object overrides the filtering stored in a texture, so one image can be
    // drawn nearest as a backdrop and with its own settings elsewhere.
    gl::GenSamplers(1, &_nearestSampler);
    gl::SamplerParameteri(_nearestSampler, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    gl::SamplerParameteri(_nearestSampler, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    gl::SamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::SamplerParameteri(_nearestSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return true;
}

GlRenderer::~GlRenderer() {
    // Null when loading the functions failed at or before this one, and then no GL object was
    // made.
    if (gl::DeleteProgram == nullptr) {
        return;
    }
    // Released by hand because members are destroyed after this body, which would be after
    // TTF_Quit has shut SDL_ttf down.
    _text.reset();
    for (gl::Texture& image : _images) {
        gl::DeleteTexture(image);
    }
    const GLuint buffers[3] = {_meshVertices, _meshIndices, _quadBuffer};
    gl::DeleteBuffers(3, buffers);
    gl::DeleteVertexArrays(1, &_meshArray);
    gl::DeleteVertexArrays(1, &_quadArray);
    gl::DeleteSamplers(1, &_nearestSampler);
    for (const GLuint program : {_litProgram, _outlineProgram, _quadProgram, _solidProgram}) {
        gl::DeleteProgram(program);
    }
    IMG_Quit();
    TTF_Quit();
}

// Returns the same handle for a path already loaded and an empty one for a path that failed
// before, so a missing file costs one attempt and one log line even when it is asked for every
// frame.
TextureHandle GlRenderer::LoadTexture(const std::string& path) {
    const auto found = _imagesByPath.find(path);
    if (found != _imagesByPath.end()) {
        return found->second;
    }
    if (_failedImages.count(path) != 0) {
        return {};
    }
    SDL_Surface* surface = IMG_Load(path.c_str());
    gl::Texture texture;
    if (surface != nullptr) {
        texture = gl::UploadSurface(surface);
        SDL_FreeSurface(surface);
    }
    // Covers a file that could not be decoded as well as an upload that gave no texture.
    if (texture.id == 0) {
        LogLine("cannot load image '" + path + "': " + IMG_GetError());
        _failedImages.insert(path);
        return {};
    }
    _images.push_back(texture);
    // The size after the push is the id, so the first image has id 1 and TextureOf subtracts 1 to
    // find it.
    const TextureHandle handle{static_cast<std::uint32_t>(_images.size())};
    _imagesByPath[path] = handle;
    return handle;
}

void GlRenderer::Render(const RenderList& frame) {
    const auto width = static_cast<GLsizei>(frame.camera.viewport.x);
    const auto height = static_cast<GLsizei>(frame.camera.viewport.y);
    gl::Viewport(0, 0, width, height);
    // Clearing depth obeys the depth mask, so writing has to be on before the clear.
    gl::DepthMask(GL_TRUE);
    // An opaque screen-filling element (a menu's background) hides the
    // world, the elements before it and the clear: none is drawn.
    const int cover =
        FindCoveringUiDraw(frame.ui, frame.camera.viewport, [this](const UiDraw& draw) { return IsOpaqueImage(draw); });
    if (cover < 0) {
        // The world is drawn multisampled and resolved into the window; a
        // frame of screen overlay alone needs no extra samples.
        const bool world = !frame.meshes.empty() || !frame.particles.empty() || !frame.texts.empty();
        // Bound before the clear, so that the clear reaches the framebuffer the world is drawn
        // into. When Bind returns false the window is bound and drawing goes on there.
        const bool multisampled = world && _multisample.Bind({width, height});
        gl::ClearColor(frame.clearColor.r, frame.clearColor.g, frame.clearColor.b, frame.clearColor.a);
        gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        if (!frame.meshes.empty()) {
            DrawMeshes(frame);
        }
        if (!frame.particles.empty()) {
            DrawParticles(frame);
        }
        if (!frame.texts.empty()) {
            DrawWorldTexts(frame);
        }
        // Has to come before the overlay, because resolving overwrites the window's colour and
        // leaves the window bound for DrawUi.
        if (multisampled) {
            _multisample.Resolve();
        }
    }
    if (!frame.ui.empty()) {
        // With a covering element at index 3 of 10, elements 3 to 9 are drawn and number 3 is
        // treated as the backdrop. Without one, drawing starts at 0.
        DrawUi(frame, cover < 0 ? 0 : static_cast<std::size_t>(cover), cover >= 0);
    }
    gl::BindVertexArray(0);
    ++_frames;
}

void GlRenderer::DrawMeshes(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    // The batch holds the vertices, indices and pass ranges of all meshes together. Its positions
    // are used as world coordinates, since the shaders apply nothing but the view and projection.
    BuildMeshBatch(frame.meshes, camera, _meshBatch);
    if (_meshBatch.ranges.empty()) {
        return;
    }
    // The index buffer binding belongs to the vertex array, so the array is bound before the
    // uploads.
    gl::BindVertexArray(_meshArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _meshVertices);
    Stream(GL_ARRAY_BUFFER, _meshVertexBytes, _meshBatch.vertices.data(),
           _meshBatch.vertices.size() * sizeof(WorldVertex));
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, _meshIndices);
    Stream(GL_ELEMENT_ARRAY_BUFFER, _meshIndexBytes, _meshBatch.indices.data(),
           _meshBatch.indices.size() * sizeof(std::uint32_t));

    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    // Normalising a zero vector would divide by zero, so a light without a direction shines
    // straight down. The vector points the way the light travels; the shader negates it.
    const glm::vec3 lightDirection = glm::length(frame.light.direction) > 0.0f ? glm::normalize(frame.light.direction)
                                                                               : glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec3 lightColor = frame.light.color * frame.light.intensity;
    // Uniform values stay with each program, so they are set once here and the loop below just
    // switches programs.
    gl::UseProgram(_litProgram);
    SetMatrix(_litProgram, "uViewProjection", viewProjection);
    gl::Uniform3f(Uniform(_litProgram, "uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
    gl::Uniform3f(Uniform(_litProgram, "uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    gl::Uniform3f(Uniform(_litProgram, "uAmbient"), frame.light.ambient.r, frame.light.ambient.g,
                  frame.light.ambient.b);
    gl::UseProgram(_outlineProgram);
    SetMatrix(_outlineProgram, "uViewProjection", viewProjection);
    // The outline shader divides by the viewport, so neither side may be 0.
    gl::Uniform2f(Uniform(_outlineProgram, "uViewport"), std::max(camera.viewport.x, 1.0f),
                  std::max(camera.viewport.y, 1.0f));

    gl::Enable(GL_DEPTH_TEST);
    // A fragment at the same depth as one already drawn passes, so the later range wins a tie.
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    // The view flips handedness, so outward faces wind clockwise on screen.
    gl::FrontFace(GL_CW);
    for (const MeshRange& range : _meshBatch.ranges) {
        const bool outline = range.pass == MeshPass::Outline;
        const bool transparent = range.pass == MeshPass::Transparent;
        gl::UseProgram(outline ? _outlineProgram : _litProgram);
        // The hull shows its back faces only, around the mesh.
        gl::CullFace(outline ? GL_FRONT : GL_BACK);
        // Transparent faces are still hidden by what stands in front of them, but they write no
        // depth, so they do not block things drawn behind them later.
        gl::DepthMask(transparent ? GL_FALSE : GL_TRUE);
        if (transparent) {
            gl::Enable(GL_BLEND);
            // Alpha has its own factors so that an opaque background stays opaque. Alpha 0.5 over
            // 1.0 gives 0.5 + 1.0 * 0.5 = 1.0, while the colour factors would give 0.25 + 0.5 =
            // 0.75.
            gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        } else {
            gl::Disable(GL_BLEND);
        }
        // With an index buffer bound the pointer is a byte offset: firstIndex 300 starts at byte
        // 1200.
        gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                         reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    }
    // Particles and texts follow. Without culling, their quads show from both sides, whichever way
    // they wind.
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_CULL_FACE);
}

// Draws every particle as a square facing the camera, over the meshes already in the depth buffer.
void GlRenderer::DrawParticles(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    const glm::vec3 forward = CameraForward(camera);
    std::vector<const ParticleQuad*> sorted;
    sorted.reserve(frame.particles.size());
    for (const ParticleQuad& particle : frame.particles) {
        sorted.push_back(&particle);
    }
    // Blending needs the farthest first, measured along the view direction. The sort is stable, so
    // particles at equal depth keep their list order and do not swap from frame to frame.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const ParticleQuad* a, const ParticleQuad* b) {
        return glm::dot(a->position - camera.position, forward) > glm::dot(b->position - camera.position, forward);
    });
    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    const glm::vec3 right = CameraRight(camera);
    const glm::vec3 up = CameraUp(camera);
    // One point serves as both corners of the uv rectangle, so the whole quad samples the same
    // spot and shows the particle's plain colour.
    const glm::vec2 white = _text->WhiteUv();
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const ParticleQuad* particle : sorted) {
        // Half the size goes to each side of the centre: a particle of size 2 reaches 1 unit left,
        // right, up and down along the camera's own axes.
        const glm::vec3 halfRight = right * (particle->size * 0.5f);
        const glm::vec3 halfUp = up * (particle->size * 0.5f);
        const glm::vec3 corners[4] = {particle->position - halfRight - halfUp, particle->position + halfRight - halfUp,
                                      particle->position + halfRight + halfUp, particle->position - halfRight + halfUp};
        // Small: sampled from the white block, they share the world texts' shader.
        QueueQuad(viewProjection, _text->Texture(), corners, particle->color, glm::vec4(white, white));
    }
    // Flushed here because the queue does not record depth state; later it would be drawn with
    // depth writing on.
    FlushQuads();
    gl::DepthMask(GL_TRUE);
}

// Corners come in the order bottom left, bottom right, top right, top left. uv holds left, top,
// right and bottom.
void GlRenderer::QueueQuad(const glm::mat4& matrix, const GLuint texture, const glm::vec3 corners[4],
                           const glm::vec4& color, const glm::vec4& uv, const bool blend, const bool nearest) {
    const auto first = static_cast<GLint>(_quadVertices.size());
    // Compared with the last batch alone. Joining an earlier one would save a draw call but change
    // the order in which overlapping quads blend.
    if (_quadBatches.empty() || _quadBatches.back().texture != texture || _quadBatches.back().matrix != matrix ||
        _quadBatches.back().blend != blend || _quadBatches.back().nearest != nearest) {
        _quadBatches.push_back({matrix, texture, blend, nearest, first, 0});
    }
    _quadBatches.back().count += 6;
    // The bottom corners take uv.w and the top ones uv.y, because images are stored with their top
    // row first. For a whole image, 0 0 1 1, the bottom left corner gets (0, 1) and the top right
    // one (1, 0).
    const float uvs[4][2] = {{uv.x, uv.w}, {uv.z, uv.w}, {uv.z, uv.y}, {uv.x, uv.y}};
    // Two triangles, 0-1-2 and 0-2-3, share the diagonal, which makes the 6 vertices counted
    // above.
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (const int i : order) {
        _quadVertices.push_back(
            {corners[i].x, corners[i].y, corners[i].z, uvs[i][0], uvs[i][1], color.r, color.g, color.b, color.a});
    }
}

// Uploads all queued vertices at once, draws the batches in the order they were queued and empties
// the queue. With nothing queued it changes no GL state.
void GlRenderer::FlushQuads() {
    if (_quadVertices.empty()) {
        return;
    }
    gl::BindVertexArray(_quadArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    Stream(GL_ARRAY_BUFFER, _quadBytes, _quadVertices.data(), _quadVertices.size() * sizeof(QuadVertex));
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    GLuint program = 0;
    const glm::mat4* matrix = nullptr;
    for (const QuadBatch& batch : _quadBatches) {
        if (batch.blend) {
            gl::Enable(GL_BLEND);
        } else {
            gl::Disable(GL_BLEND);
        }
        const GLuint wanted = batch.texture == 0 ? _solidProgram : _quadProgram;
        // uMatrix is stored per program, so it is set again whenever the program changes and not
        // just when the matrix does. The pointer stays good because _quadBatches does not change
        // during the loop.
        if (wanted != program || matrix == nullptr || *matrix != batch.matrix) {
            program = wanted;
            matrix = &batch.matrix;
            gl::UseProgram(program);
            SetMatrix(program, "uMatrix", batch.matrix);
        }
        if (batch.texture != 0) {
            gl::BindTexture(GL_TEXTURE_2D, batch.texture);
            gl::BindSampler(0, batch.nearest ? _nearestSampler : 0);
        }
        gl::DrawArrays(GL_TRIANGLES, batch.first, batch.count);
    }
    // A sampler left bound would override the filtering of whatever texture is used on unit 0
    // next.
    gl::BindSampler(0, 0);
    _quadVertices.clear();
    _quadBatches.clear();
}

void GlRenderer::DrawWorldTexts(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    const glm::vec3 forward = CameraForward(camera);
    std::vector<const WorldText*> sorted;
    for (const WorldText& text : frame.texts) {
        sorted.push_back(&text);
    }
    // Farthest first, as for particles, because glyph edges blend with what is behind them.
    std::stable_sort(sorted.begin(), sorted.end(), [&](const WorldText* a, const WorldText* b) {
        return glm::dot(a->position - camera.position, forward) > glm::dot(b->position - camera.position, forward);
    });
    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    // Pixels per world unit at a depth of 1.
    const float pixelsPerUnit =
        std::max(camera.viewport.y, 1.0f) / (2.0f * std::tan(glm::radians(camera.fieldOfView) * 0.5f));
    // State is set before any text is fetched, because the atlas hook may flush queued quads in
    // the middle of the loop and they need these settings.
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const WorldText* text : sorted) {
        const float depth = glm::dot(text->position - camera.position, forward);
        // Font size 10 makes a line one world unit high.
        const float lineHeight = text->fontSize / 10.0f;
        // Skips texts at or behind the near plane, which also keeps a zero depth out of the
        // division below as long as the near plane is in front of the camera.
        if (depth <= camera.nearPlane || lineHeight <= 0.0f) {
            continue;
        }
        // Rendered near the size it shows at, in steps of 4 pixels, so it stays sharp.
        const float shownPixels = lineHeight * pixelsPerUnit / depth;
        // In a view 1000 pixels high with a 90 degree field of view, one unit at depth 1 covers
        // 500 pixels. A line of 1 unit at depth 10 shows 50 pixels, 50 / 4 rounds up to 13, and
        // the text is rendered at 52. The steps keep a moving camera from asking for a new size
        // every frame.
        const int pixelSize = std::clamp(static_cast<int>(std::ceil(shownPixels / 4.0f)) * 4, 8, 160);
        const gl::TextImage image = _text->Get(text->text, pixelSize, text->bold);
        if (!image.valid) {
            continue;
        }
        // Turns image pixels back into world units, so the text keeps its size in the world
        // whichever pixel size was chosen.
        const float scale = lineHeight / static_cast<float>(_text->LineHeight(pixelSize, text->bold));
        // Texts that do not face the camera lie in the plane given by their own rotation.
        const glm::vec3 right = text->faceCamera ? CameraRight(camera) : text->rotation * glm::vec3(1, 0, 0);
        const glm::vec3 up = text->faceCamera ? CameraUp(camera) : text->rotation * glm::vec3(0, 1, 0);
        const glm::vec3 halfWidth = right * (static_cast<float>(image.width) * scale * 0.5f);
        const glm::vec3 halfHeight = up * (static_cast<float>(image.height) * scale * 0.5f);
        const glm::vec3 corners[4] = {text->position - halfWidth - halfHeight, text->position + halfWidth - halfHeight,
                                      text->position + halfWidth + halfHeight, text->position - halfWidth + halfHeight};
        QueueQuad(viewProjection, _text->Texture(), corners, text->color, image.uv);
    }
    FlushQuads();
    gl::DepthMask(GL_TRUE);
}

// Loads the image on first use. Null stands for an empty path as well as for an image that would
// not load.
const gl::Texture* GlRenderer::TextureOf(const UiDraw& draw) {
    if (draw.imagePath.empty()) {
        return nullptr;
    }
    const TextureHandle handle = LoadTexture(draw.imagePath);
    if (!handle.IsValid() || handle.id > _images.size()) {
        return nullptr;
    }
    // Points into a vector, so it holds until the next image is loaded; callers here read what
    // they need at once.
    return &_images[handle.id - 1];
}

// Called while Render looks for a covering element, so that search may already load images. A
// missing image does not count as opaque and cannot hide the world.
bool GlRenderer::IsOpaqueImage(const UiDraw& draw) {
    const gl::Texture* image = TextureOf(draw);
    return image != nullptr && image->opaque;
}

// Draws from index first to the end in list order. There is no depth test, so a later element
// covers an earlier one.
void GlRenderer::DrawUi(const RenderList& frame, const std::size_t first, const bool backdrop) {
    const glm::vec2 viewport = glm::max(frame.camera.viewport, glm::vec2(1.0f));
    // One unit is one pixel, with the origin at the bottom left and y pointing up. The viewport is
    // at least 1 on each side, as a zero side would make the matrix divide by zero.
    const glm::mat4 ortho = glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1.0f, 1.0f);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    for (std::size_t i = first; i < frame.ui.size(); ++i) {
        const UiDraw& draw = frame.ui[i];
        GLuint texture = 0;  // a solid rectangle
        glm::vec4 uv(0.0f);
        PixelRect quad = draw.rect;
        if (draw.kind == UiDrawKind::Sprite) {
            const gl::Texture* image = TextureOf(draw);
            // Skipped entirely; with texture 0 it would show as a solid rectangle.
            if (image == nullptr) {
                continue;
            }
            texture = image->id;
            uv = {0.0f, 0.0f, 1.0f, 1.0f};
        } else if (draw.kind == UiDrawKind::Text) {
            const gl::TextImage text = _text->Get(draw.text, static_cast<int>(std::lround(draw.fontSize)), draw.bold);
            if (!text.valid) {
                continue;
            }
            texture = _text->Texture();
            uv = text.uv;
            // The quad takes the size of the rendered text and is then placed inside the element's
            // rectangle, which it may overflow.
            quad.width = static_cast<float>(text.width);
            quad.height = static_cast<float>(text.height);
            switch (draw.alignH) {
            case TextAlignH::Left: quad.x = draw.rect.x; break;
            // For a rectangle at x 100 and 200 wide, text 50 wide starts at 100 + 150 / 2 = 175.
            case TextAlignH::Center: quad.x = draw.rect.x + (draw.rect.width - quad.width) * 0.5f; break;
            case TextAlignH::Right: quad.x = draw.rect.x + draw.rect.width - quad.width; break;
            }
            switch (draw.alignV) {
            // With y pointing up, the top is the larger value: a rectangle at y 10 and 40 high
            // puts text 16 high at 34.
            case TextAlignV::Top: quad.y = draw.rect.y + draw.rect.height - quad.height; break;
            case TextAlignV::Middle: quad.y = draw.rect.y + (draw.rect.height - quad.height) * 0.5f; break;
            case TextAlignV::Bottom: quad.y = draw.rect.y; break;
            }
            // Whole pixels keep glyphs sharp.
            quad.x = std::round(quad.x);
            quad.y = std::round(quad.y);
        }
        glm::vec2 flat[4];
        // The corners have to come out in the order QueueQuad expects, or the image would be
        // twisted.
        TurnedCorners(draw, quad, flat);
        glm::vec3 corners[4];
        for (int corner = 0; corner < 4; ++corner) {
            corners[corner] = glm::vec3(flat[corner], 0.0f);
        }
        // Solid rectangles and opaque images need no blending, which costs fill.
        const bool blend = !IsOpaqueUiDraw(draw, [this](const UiDraw& d) { return IsOpaqueImage(d); });
        // A backdrop is sampled nearest: at a window's size the picture looks
        // the same, and software rasterisers fill it at half the cost.
        QueueQuad(ortho, texture, corners, draw.color, uv, blend, backdrop && i == first);
    }
    // Flushed while depth testing is still off, and so that nothing stays queued for the next
    // frame.
    FlushQuads();
}

// Reads the window's back buffer, so it has to be called after Render and before the buffers are
// swapped, when the contents become undefined.
PixelImage GlRenderer::CaptureFrame(const int width, const int height) const {
    PixelImage image;
    // A negative size counts as 0 and gives an empty image.
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    gl::ReadBuffer(GL_BACK);
    // Rows follow one another without padding, as the rowBytes arithmetic below assumes.
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
        // GL returns the bottom row first, while the image starts at the top. With a height of 3,
        // row 0 is copied from row 2 and row 2 from row 0.
        const std::size_t from = static_cast<std::size_t>(image.height - 1 - row) * rowBytes;
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    // Every fourth byte from index 3 is an alpha. The window's own alpha may be left below 255 or
    // be absent, so the picture is made fully opaque.
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace hl
