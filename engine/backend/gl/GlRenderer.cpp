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
#include "engine/render/Meshes.h"
#include "engine/render/PixelImage.h"

namespace hl {

namespace {

// Per mesh instance: model matrix, colour, outline colour, outline width (+3 spare).
constexpr int kInstanceFloats = 28;
// Per particle: position, size, colour.
constexpr int kParticleFloats = 8;
// World text is rendered at this size and scaled to its world height.
constexpr int kWorldTextPixels = 64;

const char* const kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 7) in vec4 iColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vNormal = transpose(inverse(mat3(model))) * aNormal;
    vColor = iColor;
    gl_Position = uViewProjection * model * vec4(aPosition, 1.0);
}
)";

const char* const kLitFragment = R"(#version 330 core
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
out vec4 fragColor;
void main() {
    vec3 normal = normalize(vNormal);
    float diffuse = max(dot(normal, -uLightDirection), 0.0);
    fragColor = vec4(vColor.rgb * (uAmbient + uLightColor * diffuse), vColor.a);
}
)";

// The hull: back faces pushed out along the smooth normals by a width in pixels.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 2) in vec3 aSmoothNormal;
layout(location = 3) in vec4 iModel0;
layout(location = 4) in vec4 iModel1;
layout(location = 5) in vec4 iModel2;
layout(location = 6) in vec4 iModel3;
layout(location = 8) in vec4 iOutlineColor;
layout(location = 9) in vec4 iOutlineWidth;
uniform mat4 uViewProjection;
uniform vec2 uViewport;
out vec4 vColor;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 clip = uViewProjection * model * vec4(aPosition, 1.0);
    vec3 worldNormal = transpose(inverse(mat3(model))) * aSmoothNormal;
    vec2 direction = (uViewProjection * vec4(worldNormal, 0.0)).xy * uViewport;
    if (dot(direction, direction) > 1e-12) {
        clip.xy += normalize(direction) * iOutlineWidth.x * 2.0 / uViewport * clip.w;
    }
    vColor = iOutlineColor;
    gl_Position = clip;
}
)";

const char* const kFlatFragment = R"(#version 330 core
in vec4 vColor;
out vec4 fragColor;
void main() {
    fragColor = vColor;
}
)";

const char* const kParticleVertex = R"(#version 330 core
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 iPositionSize;
layout(location = 2) in vec4 iColor;
uniform mat4 uViewProjection;
uniform vec3 uRight;
uniform vec3 uUp;
out vec4 vColor;
void main() {
    vec3 world = iPositionSize.xyz + (uRight * aCorner.x + uUp * aCorner.y) * iPositionSize.w;
    vColor = iColor;
    gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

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

const char* const kQuadFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * vColor;
}
)";

void SetFloatAttribute(const GLuint location, const GLint size, const GLsizei stride, const std::size_t offset,
                       const GLuint divisor) {
    gl::EnableVertexAttribArray(location);
    gl::VertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    gl::VertexAttribDivisor(location, divisor);
}

GLint Uniform(const GLuint program, const char* name) {
    return gl::GetUniformLocation(program, name);
}

void SetMatrix(const GLuint program, const char* name, const glm::mat4& matrix) {
    gl::UniformMatrix4fv(Uniform(program, name), 1, GL_FALSE, glm::value_ptr(matrix));
}

bool IsMirrored(const glm::mat4& model) {
    return glm::determinant(glm::mat3(model)) < 0.0f;
}

void AppendInstance(std::vector<float>& out, const MeshDraw& draw) {
    const float* model = glm::value_ptr(draw.model);
    out.insert(out.end(), model, model + 16);
    out.insert(out.end(), {draw.color.r, draw.color.g, draw.color.b, draw.color.a});
    out.insert(out.end(), {draw.outlineColor.r, draw.outlineColor.g, draw.outlineColor.b, draw.outlineColor.a});
    out.insert(out.end(), {draw.outlineWidth, 0.0f, 0.0f, 0.0f});
}

struct MeshItem {
    const MeshDraw* draw;
    float depth;
    bool mirrored;
};

bool SameRun(const MeshItem& a, const MeshItem& b, const bool outlineMatters) {
    return a.draw->mesh == b.draw->mesh && a.mirrored == b.mirrored &&
           (!outlineMatters || a.draw->outline == b.draw->outline);
}

}  // namespace

GlRenderer::GlRenderer(const RenderSettings& settings) : _settings(settings) {}

std::unique_ptr<GlRenderer> GlRenderer::Create(const RenderSettings& settings, std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer(settings));
    if (!renderer->Initialise(error)) {
        return nullptr;
    }
    return renderer;
}

bool GlRenderer::Initialise(std::string& error) {
    std::string missing;
    if (!gl::LoadFunctions(missing)) {
        error = "OpenGL function " + missing + " is missing";
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
        return false;
    }
    IMG_Init(IMG_INIT_PNG);
    _text = std::make_unique<gl::TextCache>(_settings.fontPath);
    if (!_text->CheckFont(error)) {
        return false;
    }

    _litProgram = gl::BuildProgram("lit", kLitVertex, kLitFragment, error);
    _outlineProgram = _litProgram == 0 ? 0 : gl::BuildProgram("outline", kOutlineVertex, kFlatFragment, error);
    _particleProgram = _outlineProgram == 0 ? 0 : gl::BuildProgram("particle", kParticleVertex, kFlatFragment, error);
    _quadProgram = _particleProgram == 0 ? 0 : gl::BuildProgram("quad", kQuadVertex, kQuadFragment, error);
    if (_quadProgram == 0) {
        return false;
    }

    gl::GenBuffers(1, &_instanceBuffer);
    const MeshKind kinds[4] = {MeshKind::Box, MeshKind::Quad, MeshKind::Cylinder, MeshKind::BevelledBox};
    for (const MeshKind kind : kinds) {
        const MeshData data = BuildMesh(kind);
        std::vector<float> vertices;
        for (std::size_t i = 0; i < data.positions.size(); ++i) {
            for (const glm::vec3& v : {data.positions[i], data.normals[i], data.smoothNormals[i]}) {
                vertices.insert(vertices.end(), {v.x, v.y, v.z});
            }
        }
        MeshBuffers& mesh = _meshes[static_cast<int>(kind)];
        gl::GenVertexArrays(1, &mesh.vertexArray);
        gl::BindVertexArray(mesh.vertexArray);
        gl::GenBuffers(1, &mesh.vertexBuffer);
        gl::BindBuffer(GL_ARRAY_BUFFER, mesh.vertexBuffer);
        gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                       GL_STATIC_DRAW);
        const GLsizei stride = 9 * sizeof(float);
        SetFloatAttribute(0, 3, stride, 0, 0);
        SetFloatAttribute(1, 3, stride, 3 * sizeof(float), 0);
        SetFloatAttribute(2, 3, stride, 6 * sizeof(float), 0);
        gl::GenBuffers(1, &mesh.indexBuffer);
        gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indexBuffer);
        gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.indices.size() * sizeof(std::uint32_t)),
                       data.indices.data(), GL_STATIC_DRAW);
        mesh.indexCount = static_cast<GLsizei>(data.indices.size());
    }

    gl::GenVertexArrays(1, &_particleArray);
    gl::BindVertexArray(_particleArray);
    const float corners[12] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
    gl::GenBuffers(1, &_particleCorners);
    gl::BindBuffer(GL_ARRAY_BUFFER, _particleCorners);
    gl::BufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
    SetFloatAttribute(0, 2, 2 * sizeof(float), 0, 0);
    gl::GenBuffers(1, &_particleBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    SetFloatAttribute(1, 4, kParticleFloats * sizeof(float), 0, 1);
    SetFloatAttribute(2, 4, kParticleFloats * sizeof(float), 4 * sizeof(float), 1);

    gl::GenVertexArrays(1, &_quadArray);
    gl::BindVertexArray(_quadArray);
    gl::GenBuffers(1, &_quadBuffer);
    gl::BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    SetFloatAttribute(0, 3, sizeof(QuadVertex), offsetof(QuadVertex, x), 0);
    SetFloatAttribute(1, 2, sizeof(QuadVertex), offsetof(QuadVertex, u), 0);
    SetFloatAttribute(2, 4, sizeof(QuadVertex), offsetof(QuadVertex, r), 0);
    gl::BindVertexArray(0);

    SDL_Surface* white = SDL_CreateRGBSurfaceWithFormat(0, 1, 1, 32, SDL_PIXELFORMAT_RGBA32);
    if (white == nullptr) {
        error = SDL_GetError();
        return false;
    }
    SDL_FillRect(white, nullptr, SDL_MapRGBA(white->format, 255, 255, 255, 255));
    _white = gl::UploadSurface(white, false);
    SDL_FreeSurface(white);

    gl::UseProgram(_quadProgram);
    gl::Uniform1i(Uniform(_quadProgram, "uTexture"), 0);
    return true;
}

GlRenderer::~GlRenderer() {
    if (gl::DeleteProgram == nullptr) {
        return;
    }
    _text.reset();
    for (gl::Texture& image : _images) {
        gl::DeleteTexture(image);
    }
    gl::DeleteTexture(_white);
    for (MeshBuffers& mesh : _meshes) {
        gl::DeleteBuffers(1, &mesh.vertexBuffer);
        gl::DeleteBuffers(1, &mesh.indexBuffer);
        gl::DeleteVertexArrays(1, &mesh.vertexArray);
    }
    const GLuint buffers[4] = {_instanceBuffer, _particleCorners, _particleBuffer, _quadBuffer};
    gl::DeleteBuffers(4, buffers);
    gl::DeleteVertexArrays(1, &_particleArray);
    gl::DeleteVertexArrays(1, &_quadArray);
    for (const GLuint program : {_litProgram, _outlineProgram, _particleProgram, _quadProgram}) {
        gl::DeleteProgram(program);
    }
    IMG_Quit();
    TTF_Quit();
}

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
        texture = gl::UploadSurface(surface, false);
        SDL_FreeSurface(surface);
    }
    if (texture.id == 0) {
        std::fprintf(stderr, "huelink: cannot load image '%s': %s\n", path.c_str(), IMG_GetError());
        _failedImages.insert(path);
        return {};
    }
    _images.push_back(texture);
    const TextureHandle handle{static_cast<std::uint32_t>(_images.size())};
    _imagesByPath[path] = handle;
    return handle;
}

void GlRenderer::Render(const RenderList& frame) {
    const auto width = static_cast<GLsizei>(frame.camera.viewport.x);
    const auto height = static_cast<GLsizei>(frame.camera.viewport.y);
    gl::Viewport(0, 0, width, height);
    gl::DepthMask(GL_TRUE);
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
    if (!frame.ui.empty()) {
        DrawUi(frame);
    }
    gl::BindVertexArray(0);
    _text->EndFrame();
    ++_frames;
}

void GlRenderer::DrawMeshRun(const MeshKind mesh, const bool mirrored, const std::size_t first,
                             const std::size_t count, const bool outline) {
    const MeshBuffers& buffers = _meshes[static_cast<int>(mesh)];
    gl::BindVertexArray(buffers.vertexArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    const GLsizei stride = kInstanceFloats * sizeof(float);
    const std::size_t base = first * stride;
    for (GLuint column = 0; column < 4; ++column) {
        SetFloatAttribute(3 + column, 4, stride, base + column * 4 * sizeof(float), 1);
    }
    SetFloatAttribute(7, 4, stride, base + 16 * sizeof(float), 1);
    SetFloatAttribute(8, 4, stride, base + 20 * sizeof(float), 1);
    SetFloatAttribute(9, 4, stride, base + 24 * sizeof(float), 1);
    // The view flips handedness, so outward faces wind clockwise on screen;
    // a mirrored model flips them back. The hull shows its back faces.
    gl::FrontFace(mirrored ? GL_CCW : GL_CW);
    gl::CullFace(outline ? GL_FRONT : GL_BACK);
    gl::DrawElementsInstanced(GL_TRIANGLES, buffers.indexCount, GL_UNSIGNED_INT, nullptr,
                              static_cast<GLsizei>(count));
}

void GlRenderer::DrawMeshes(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    const glm::vec3 forward = CameraForward(camera);

    std::vector<MeshItem> opaque;
    std::vector<MeshItem> transparent;
    for (const MeshDraw& draw : frame.meshes) {
        const glm::vec3 position(draw.model[3]);
        const MeshItem item{&draw, glm::dot(position - camera.position, forward), IsMirrored(draw.model)};
        (draw.transparent ? transparent : opaque).push_back(item);
    }
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.draw->renderQueue != b.draw->renderQueue) return a.draw->renderQueue < b.draw->renderQueue;
        if (a.draw->mesh != b.draw->mesh) return a.draw->mesh < b.draw->mesh;
        return a.mirrored < b.mirrored;
    });
    std::stable_sort(transparent.begin(), transparent.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.draw->renderQueue != b.draw->renderQueue) return a.draw->renderQueue < b.draw->renderQueue;
        return a.depth > b.depth;
    });
    std::vector<MeshItem> outlined;
    for (const MeshItem& item : opaque) {
        if (item.draw->outline) {
            outlined.push_back(item);
        }
    }
    std::stable_sort(outlined.begin(), outlined.end(), [](const MeshItem& a, const MeshItem& b) {
        if (a.draw->mesh != b.draw->mesh) return a.draw->mesh < b.draw->mesh;
        return a.mirrored < b.mirrored;
    });

    // One upload: opaque, then opaque outlines, then transparent.
    _instances.clear();
    for (const std::vector<MeshItem>* list : {&opaque, &outlined, &transparent}) {
        for (const MeshItem& item : *list) {
            AppendInstance(_instances, *item.draw);
        }
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, _instanceBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(),
                   GL_STREAM_DRAW);

    const glm::vec3 lightDirection = glm::length(frame.light.direction) > 0.0f
                                         ? glm::normalize(frame.light.direction)
                                         : glm::vec3(0.0f, -1.0f, 0.0f);
    const glm::vec3 lightColor = frame.light.color * frame.light.intensity;
    gl::UseProgram(_litProgram);
    SetMatrix(_litProgram, "uViewProjection", viewProjection);
    gl::Uniform3f(Uniform(_litProgram, "uLightDirection"), lightDirection.x, lightDirection.y, lightDirection.z);
    gl::Uniform3f(Uniform(_litProgram, "uLightColor"), lightColor.r, lightColor.g, lightColor.b);
    gl::Uniform3f(Uniform(_litProgram, "uAmbient"), frame.light.ambient.r, frame.light.ambient.g,
                  frame.light.ambient.b);
    gl::UseProgram(_outlineProgram);
    SetMatrix(_outlineProgram, "uViewProjection", viewProjection);
    gl::Uniform2f(Uniform(_outlineProgram, "uViewport"), std::max(camera.viewport.x, 1.0f),
                  std::max(camera.viewport.y, 1.0f));

    gl::Enable(GL_DEPTH_TEST);
    gl::DepthFunc(GL_LEQUAL);
    gl::Enable(GL_CULL_FACE);
    gl::Disable(GL_BLEND);
    gl::DepthMask(GL_TRUE);

    // Runs of one mesh drawn as one instanced call.
    const auto drawRuns = [&](const std::vector<MeshItem>& items, const std::size_t base, const bool outline) {
        gl::UseProgram(outline ? _outlineProgram : _litProgram);
        for (std::size_t start = 0; start < items.size();) {
            std::size_t end = start + 1;
            while (end < items.size() && SameRun(items[start], items[end], false)) {
                ++end;
            }
            DrawMeshRun(items[start].draw->mesh, items[start].mirrored, base + start, end - start, outline);
            start = end;
        }
    };
    drawRuns(opaque, 0, false);
    drawRuns(outlined, opaque.size(), true);

    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    const std::size_t transparentBase = opaque.size() + outlined.size();
    for (std::size_t start = 0; start < transparent.size();) {
        std::size_t end = start + 1;
        while (end < transparent.size() && SameRun(transparent[start], transparent[end], true)) {
            ++end;
        }
        const MeshItem& first = transparent[start];
        if (first.draw->outline) {
            gl::DepthMask(GL_TRUE);
            gl::UseProgram(_outlineProgram);
            DrawMeshRun(first.draw->mesh, first.mirrored, transparentBase + start, end - start, true);
        }
        gl::DepthMask(GL_FALSE);
        gl::UseProgram(_litProgram);
        DrawMeshRun(first.draw->mesh, first.mirrored, transparentBase + start, end - start, false);
        start = end;
    }
    gl::DepthMask(GL_TRUE);
    gl::Disable(GL_CULL_FACE);
}

void GlRenderer::DrawParticles(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    const glm::vec3 forward = CameraForward(camera);
    std::vector<const ParticleQuad*> sorted;
    sorted.reserve(frame.particles.size());
    for (const ParticleQuad& particle : frame.particles) {
        sorted.push_back(&particle);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const ParticleQuad* a, const ParticleQuad* b) {
        return glm::dot(a->position - camera.position, forward) > glm::dot(b->position - camera.position, forward);
    });
    _instances.clear();
    for (const ParticleQuad* particle : sorted) {
        _instances.insert(_instances.end(), {particle->position.x, particle->position.y, particle->position.z,
                                             particle->size, particle->color.r, particle->color.g,
                                             particle->color.b, particle->color.a});
    }
    gl::BindBuffer(GL_ARRAY_BUFFER, _particleBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_instances.size() * sizeof(float)), _instances.data(),
                   GL_STREAM_DRAW);

    const glm::vec3 right = CameraRight(camera);
    const glm::vec3 up = CameraUp(camera);
    gl::UseProgram(_particleProgram);
    SetMatrix(_particleProgram, "uViewProjection", ProjectionMatrix(camera) * ViewMatrix(camera));
    gl::Uniform3f(Uniform(_particleProgram, "uRight"), right.x, right.y, right.z);
    gl::Uniform3f(Uniform(_particleProgram, "uUp"), up.x, up.y, up.z);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::BindVertexArray(_particleArray);
    gl::DrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(sorted.size()));
    gl::DepthMask(GL_TRUE);
}

void GlRenderer::AddQuad(const glm::vec3 corners[4], const glm::vec4& color) {
    // Corners bottom left, bottom right, top right, top left; images keep
    // their top row at v = 0.
    const float uvs[4][2] = {{0.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (const int i : order) {
        _quadVertices.push_back({corners[i].x, corners[i].y, corners[i].z, uvs[i][0], uvs[i][1], color.r, color.g,
                                 color.b, color.a});
    }
}

void GlRenderer::FlushQuads(const glm::mat4& matrix, const GLuint texture) {
    if (_quadVertices.empty()) {
        return;
    }
    gl::UseProgram(_quadProgram);
    SetMatrix(_quadProgram, "uMatrix", matrix);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, texture);
    gl::BindVertexArray(_quadArray);
    gl::BindBuffer(GL_ARRAY_BUFFER, _quadBuffer);
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_quadVertices.size() * sizeof(QuadVertex)),
                   _quadVertices.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(_quadVertices.size()));
    _quadVertices.clear();
}

void GlRenderer::DrawWorldTexts(const RenderList& frame) {
    const CameraView& camera = frame.camera;
    const glm::vec3 forward = CameraForward(camera);
    std::vector<const WorldText*> sorted;
    for (const WorldText& text : frame.texts) {
        sorted.push_back(&text);
    }
    std::stable_sort(sorted.begin(), sorted.end(), [&](const WorldText* a, const WorldText* b) {
        return glm::dot(a->position - camera.position, forward) > glm::dot(b->position - camera.position, forward);
    });
    const glm::mat4 viewProjection = ProjectionMatrix(camera) * ViewMatrix(camera);
    gl::Enable(GL_DEPTH_TEST);
    gl::DepthMask(GL_FALSE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const WorldText* text : sorted) {
        const gl::Texture& texture = _text->Get(text->text, kWorldTextPixels, text->bold);
        if (texture.id == 0) {
            continue;
        }
        const float scale = text->fontSize / 10.0f / static_cast<float>(_text->LineHeight(kWorldTextPixels, text->bold));
        const glm::vec3 right = text->faceCamera ? CameraRight(camera) : text->rotation * glm::vec3(1, 0, 0);
        const glm::vec3 up = text->faceCamera ? CameraUp(camera) : text->rotation * glm::vec3(0, 1, 0);
        const glm::vec3 halfWidth = right * (static_cast<float>(texture.width) * scale * 0.5f);
        const glm::vec3 halfHeight = up * (static_cast<float>(texture.height) * scale * 0.5f);
        const glm::vec3 corners[4] = {text->position - halfWidth - halfHeight, text->position + halfWidth - halfHeight,
                                      text->position + halfWidth + halfHeight, text->position - halfWidth + halfHeight};
        AddQuad(corners, text->color);
        FlushQuads(viewProjection, texture.id);
    }
    gl::DepthMask(GL_TRUE);
}

const gl::Texture* GlRenderer::TextureOf(const UiDraw& draw) {
    TextureHandle handle = draw.texture;
    if (!handle.IsValid() && !draw.imagePath.empty()) {
        handle = LoadTexture(draw.imagePath);
    }
    if (!handle.IsValid() || handle.id > _images.size()) {
        return nullptr;
    }
    return &_images[handle.id - 1];
}

void GlRenderer::DrawUi(const RenderList& frame) {
    const glm::vec2 viewport = glm::max(frame.camera.viewport, glm::vec2(1.0f));
    const glm::mat4 ortho = glm::ortho(0.0f, viewport.x, 0.0f, viewport.y, -1.0f, 1.0f);
    gl::Disable(GL_DEPTH_TEST);
    gl::Disable(GL_CULL_FACE);
    gl::Enable(GL_BLEND);
    gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    GLuint batchTexture = _white.id;
    for (const UiDraw& draw : frame.ui) {
        GLuint texture = _white.id;
        PixelRect quad = draw.rect;
        if (draw.kind == UiDrawKind::Sprite) {
            const gl::Texture* image = TextureOf(draw);
            if (image == nullptr) {
                continue;
            }
            texture = image->id;
        } else if (draw.kind == UiDrawKind::Text) {
            const gl::Texture& text = _text->Get(draw.text, static_cast<int>(std::lround(draw.fontSize)), draw.bold);
            if (text.id == 0) {
                continue;
            }
            texture = text.id;
            quad.width = static_cast<float>(text.width);
            quad.height = static_cast<float>(text.height);
            switch (draw.alignH) {
                case TextAlignH::Left: quad.x = draw.rect.x; break;
                case TextAlignH::Center: quad.x = draw.rect.x + (draw.rect.width - quad.width) * 0.5f; break;
                case TextAlignH::Right: quad.x = draw.rect.x + draw.rect.width - quad.width; break;
            }
            switch (draw.alignV) {
                case TextAlignV::Top: quad.y = draw.rect.y + draw.rect.height - quad.height; break;
                case TextAlignV::Middle: quad.y = draw.rect.y + (draw.rect.height - quad.height) * 0.5f; break;
                case TextAlignV::Bottom: quad.y = draw.rect.y; break;
            }
            // Whole pixels keep glyphs sharp.
            quad.x = std::round(quad.x);
            quad.y = std::round(quad.y);
        }
        if (texture != batchTexture) {
            FlushQuads(ortho, batchTexture);
            batchTexture = texture;
        }
        const glm::vec2 pivot(draw.rect.x + draw.rect.width * draw.pivot.x,
                              draw.rect.y + draw.rect.height * draw.pivot.y);
        const float angle = glm::radians(draw.rotation);
        const float c = std::cos(angle);
        const float s = std::sin(angle);
        const glm::vec2 flat[4] = {{quad.x, quad.y},
                                   {quad.x + quad.width, quad.y},
                                   {quad.x + quad.width, quad.y + quad.height},
                                   {quad.x, quad.y + quad.height}};
        glm::vec3 corners[4];
        for (int i = 0; i < 4; ++i) {
            const glm::vec2 d = flat[i] - pivot;
            corners[i] = glm::vec3(pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c, 0.0f);
        }
        AddQuad(corners, draw.color);
    }
    FlushQuads(ortho, batchTexture);
}

PixelImage GlRenderer::CaptureFrame(const int width, const int height) const {
    PixelImage image;
    image.width = std::max(width, 0);
    image.height = std::max(height, 0);
    const std::size_t rowBytes = static_cast<std::size_t>(image.width) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(image.height));
    gl::ReadBuffer(GL_BACK);
    gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
    gl::ReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    image.rgba.resize(bottomUp.size());
    for (int row = 0; row < image.height; ++row) {
        const std::size_t from = static_cast<std::size_t>(image.height - 1 - row) * rowBytes;
        std::copy_n(bottomUp.begin() + static_cast<std::ptrdiff_t>(from), rowBytes,
                    image.rgba.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * rowBytes));
    }
    for (std::size_t i = 3; i < image.rgba.size(); i += 4) {
        image.rgba[i] = 255;
    }
    return image;
}

}  // namespace hl
