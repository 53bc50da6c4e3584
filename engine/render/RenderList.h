#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/CameraMath.h"

namespace hl {

// Everything the renderer draws in one frame, as plain data. Colours are
// RGBA in 0..1. World space is left-handed (see CameraView).

enum class MeshKind {
    Box,          // unit cube centred on the origin
    Quad,         // 1 x 1 in the xy plane, facing -z (seen by a camera looking along +z)
    Cylinder,     // radius 0.5, height 2, along y
    BevelledBox,  // unit cube with rounded edges
};

struct LightSetup {
    glm::vec3 direction{0.3f, -1.0f, 0.5f};  // the way the light travels
    glm::vec3 color{1.0f};
    float intensity = 1.0f;
    glm::vec3 ambient{0.35f};

    bool operator==(const LightSetup& other) const = default;
};

struct MeshDraw {
    MeshKind mesh = MeshKind::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    bool transparent = false;  // blended, drawn after every opaque mesh
    int renderQueue = 2000;    // lower first, within its pass
    bool outline = false;
    glm::vec4 outlineColor{1.0f};
    float outlineWidth = 4.0f;  // pixels

    bool operator==(const MeshDraw& other) const = default;
};

// A square that always faces the camera.
struct ParticleQuad {
    glm::vec3 position{0.0f};
    float size = 0.1f;  // world units, edge length
    glm::vec4 color{1.0f};

    bool operator==(const ParticleQuad& other) const = default;
};

// A label in the world, centred on its position. Its text reads left to
// right along the label's +x, facing -z, unless it faces the camera.
struct WorldText {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    bool faceCamera = false;
    std::string text;
    float fontSize = 10.0f;  // a line is fontSize / 10 world units tall
    glm::vec4 color{1.0f};
    bool bold = false;

    bool operator==(const WorldText& other) const = default;
};

// A texture the renderer has loaded; 0 is none.
struct TextureHandle {
    std::uint32_t id = 0;
    bool IsValid() const { return id != 0; }

    bool operator==(const TextureHandle& other) const = default;
};

// Pixels, origin at the bottom left of the window.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool operator==(const PixelRect& other) const = default;
};

enum class UiDrawKind { Rect, Sprite, Text };
enum class TextAlignH { Left, Center, Right };
enum class TextAlignV { Top, Middle, Bottom };

// One element of the screen overlay, drawn in list order over the world.
struct UiDraw {
    UiDrawKind kind = UiDrawKind::Rect;
    PixelRect rect;
    glm::vec2 pivot{0.5f, 0.5f};  // the rotation centre, as a fraction of rect
    float rotation = 0.0f;        // degrees, counter-clockwise
    glm::vec4 color{1.0f};        // fill, sprite tint or text colour
    // Sprite: an image file (PNG), loaded and cached on first use.
    std::string imagePath;
    // Text: aligned within rect; it may overflow it.
    std::string text;
    float fontSize = 24.0f;  // pixels
    TextAlignH alignH = TextAlignH::Center;
    TextAlignV alignV = TextAlignV::Middle;
    bool bold = false;

    bool operator==(const UiDraw& other) const = default;
};

UiDraw UiRect(const PixelRect& rect, const glm::vec4& color);
UiDraw UiSprite(const PixelRect& rect, const std::string& imagePath, const glm::vec4& tint);
UiDraw UiText(const PixelRect& rect, const std::string& text, float fontSize, const glm::vec4& color,
              TextAlignH alignH = TextAlignH::Center, TextAlignV alignV = TextAlignV::Middle);

struct RenderList {
    CameraView camera;
    glm::vec4 clearColor{0.2f, 0.3f, 0.4f, 1.0f};
    LightSetup light;
    std::vector<MeshDraw> meshes;
    std::vector<ParticleQuad> particles;
    std::vector<WorldText> texts;
    std::vector<UiDraw> ui;

    // Empties the draw lists and keeps camera, clear colour and light.
    void ClearDraws();

    bool operator==(const RenderList& other) const = default;
};

// The corners of `quad` turned by the element's rotation about its pivot (a
// point of its own rectangle), in pixels: top left, top right, bottom right,
// bottom left. A text's quad is its glyphs' box, which may differ from its rectangle.
void TurnedCorners(const UiDraw& draw, const PixelRect& quad, glm::vec2 (&corners)[4]);

// Whether a screen overlay element lies wholly outside a screen of `size`
// pixels, so that it colours no pixel. A text may reach beyond its
// rectangle: it never counts as outside.
bool IsOffScreen(const UiDraw& draw, const glm::vec2& size);

// Whether two frames give the same pixels: the same in everything but the
// screen overlay elements that lie wholly off the screen.
bool SameOnScreen(const RenderList& a, const RenderList& b);

}  // namespace hl
