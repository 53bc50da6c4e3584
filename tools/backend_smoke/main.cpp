// backend_smoke [--screenshot FILE] [--wait-click SECONDS]
//
// Renders a frame whose pixels are known (lit quad and boxes, an outline,
// a transparent quad, a particle, screen rectangle, sprite and text), checks
// them where the camera math says they are, and optionally waits for a
// click, printing "press X Y" and "release X Y" in pixels from the bottom left.
// Exit codes: 0 fine, 1 a check failed, 2 no window could be opened, 3 no click came.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <SDL.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/render/FontSettings.h"

namespace {

// Counts failed checks over both rendered frames; main turns anything above 0 into exit code 1.
int failures = 0;

// Prints passes as well as failures and carries on after a failure, so one run reports on
// everything. `pixel` is only for the printout.
void Check(const bool ok, const char* what, const glm::u8vec4& pixel) {
    std::printf("%s %s (pixel %d %d %d)\n", ok ? "ok  " : "FAIL", what, pixel.r, pixel.g, pixel.b);
    if (!ok) {
        ++failures;
    }
}

// Compares red, green and blue, each within `tolerance` inclusive, and ignores alpha. With the
// default, an expected 128 accepts 104 to 152.
bool Near(const glm::u8vec4& pixel, const int r, const int g, const int b, const int tolerance = 24) {
    return std::abs(pixel.r - r) <= tolerance && std::abs(pixel.g - g) <= tolerance &&
           std::abs(pixel.b - b) <= tolerance;
}

// Drops the fraction and clamps to the image, so a point projected past the edge reads a border
// pixel: in a picture 320 wide, x = 325.7 reads column 319.
glm::u8vec4 At(const hl::PixelImage& image, const glm::vec2& screen) {
    const int x = std::clamp(static_cast<int>(screen.x), 0, image.width - 1);
    const int y = std::clamp(static_cast<int>(screen.y), 0, image.height - 1);
    return image.AtScreen(x, y);
}

hl::MeshDraw Mesh(const hl::MeshKind kind, const glm::vec3& position, const float scale, const glm::vec4& color) {
    hl::MeshDraw draw;
    draw.mesh = kind;
    // The scale applies first and the move second, so `position` stays in world units whatever the
    // scale.
    draw.model = glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(scale));
    draw.color = color;
    return draw;
}

// Four pixels: red, green (top row), blue, white (bottom row).
std::string WriteCheckerSprite(std::string& error) {
    hl::PixelImage image;
    image.width = 2;
    image.height = 2;
    image.rgba = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const std::string path = (std::filesystem::temp_directory_path() / "backend_smoke_sprite.png").string();
    return hl::WritePng(path, image, error) ? path : std::string();
}

// The positions and colours here are paired with the sample points in CheckFrame; moving or
// recolouring something means changing both.
hl::RenderList KnownFrame(const glm::vec2& size, const std::string& sprite) {
    hl::RenderList frame;
    frame.camera.viewport = size;  // at z = -10, looking along +z
    frame.clearColor = {0.0f, 0.0f, 0.5f, 1.0f};
    frame.light.direction = {0.0f, 0.0f, 1.0f};  // straight at faces that face the camera
    frame.light.ambient = glm::vec3(0.0f);
    frame.meshes.push_back(Mesh(hl::MeshKind::Quad, {0, 0, 0}, 4.0f, {1, 0, 0, 1}));
    frame.meshes.push_back(Mesh(hl::MeshKind::Box, {4, 0, 0}, 1.0f, {0, 1, 0, 1}));
    hl::MeshDraw outlined = Mesh(hl::MeshKind::BevelledBox, {-4, 0, 0}, 1.0f, {0.5f, 0.5f, 0.5f, 1});
    outlined.outline = true;
    outlined.outlineColor = {1, 0, 1, 1};
    outlined.outlineWidth = 5.0f;
    frame.meshes.push_back(outlined);
    // At z = -1 this lies between the camera and the red quad at z = 0. Alpha 0.5 keeps half of
    // each colour, about (128, 0, 128).
    hl::MeshDraw glass = Mesh(hl::MeshKind::Quad, {1, 1, -1}, 1.0f, {0, 0, 1, 0.5f});
    glass.transparent = true;
    glass.renderQueue = 3000;
    frame.meshes.push_back(glass);
    frame.particles.push_back({{0, -3, 0}, 0.6f, {1, 1, 1, 1}});
    frame.ui.push_back(hl::UiRect({10, 10, 30, 20}, {1, 1, 0, 1}));
    // With a width of 320 the sprite spans x 270 to 310 and y 10 to 50, so each of its four pixels
    // covers 20 by 20 on the screen.
    frame.ui.push_back(hl::UiSprite({size.x - 50, 10, 40, 40}, sprite, {1, 1, 1, 1}));
    frame.ui.push_back(hl::UiText({0, size.y - 40, size.x, 40}, "HUELINK", 28.0f, {1, 1, 1, 1}));
    return frame;
}

void CheckFrame(const hl::RenderList& frame, const hl::PixelImage& image) {
    const hl::CameraView& camera = frame.camera;
    const auto screen = [&](const glm::vec3& world) { return glm::vec2(hl::WorldToScreen(camera, world)); };
    // (-1, -1) is on the red quad but well away from the glass, which is centred at (1, 1).
    Check(Near(At(image, screen({-1, -1, 0})), 255, 0, 0), "lit quad facing the camera is red",
          At(image, screen({-1, -1, 0})));
    Check(Near(At(image, screen({4, 0, -0.5f})), 0, 255, 0), "box to the right (+x) is green on the right",
          At(image, screen({4, 0, -0.5f})));
    Check(Near(At(image, screen({1, 1, -1})), 128, 0, 128, 40), "half-transparent blue over red blends",
          At(image, screen({1, 1, -1})));
    // The box's right side is at x = -3.5, and its near and far edges project to different
    // columns, so the larger one is taken as the silhouette. Going 2.5 pixels further aims at the
    // middle of an outline of width 5.
    const float edge = std::max(screen({-3.5f, 0, -0.5f}).x, screen({-3.5f, 0, 0.5f}).x);
    const glm::vec2 outside(edge + 2.5f, screen({-4, 0, 0}).y);
    Check(Near(At(image, outside), 255, 0, 255), "outline just outside the bevelled box", At(image, outside));
    Check(Near(At(image, screen({-4, 0, -0.5f})), 128, 128, 128, 40), "bevelled box itself is grey",
          At(image, screen({-4, 0, -0.5f})));
    Check(Near(At(image, screen({0, -3, 0})), 255, 255, 255), "particle is white", At(image, screen({0, -3, 0})));
    Check(Near(At(image, {20, 20}), 255, 255, 0), "screen rectangle at the bottom left", At(image, {20, 20}));
    Check(Near(At(image, {2, 2}), 0, 0, 128), "clear colour elsewhere", At(image, {2, 2}));
    const float w = camera.viewport.x;
    // The sample lies 5 pixels in from the sprite's corner. High red with low blue rules out the
    // green, blue and white quarters; below, red and green both high leaves only white.
    Check(At(image, {w - 45, 45}).r > 200 && At(image, {w - 45, 45}).b < 60, "sprite's top left is red",
          At(image, {w - 45, 45}));
    Check(At(image, {w - 15, 15}).g > 200 && At(image, {w - 15, 15}).r > 200, "sprite's bottom right is white",
          At(image, {w - 15, 15}));
    // Glyph shapes depend on the font, so white pixels are counted over the top 40 rows instead of
    // sampling one point.
    int white = 0;
    for (int y = static_cast<int>(camera.viewport.y) - 40; y < static_cast<int>(camera.viewport.y); ++y) {
        for (int x = 0; x < image.width; ++x) {
            white += Near(image.AtScreen(x, y), 255, 255, 255, 30) ? 1 : 0;
        }
    }
    // The count is printed in place of a pixel's red and wraps there, so 300 shows as 44; the
    // check itself uses the full count.
    Check(white > 150, "text is drawn at the top", glm::u8vec4(white % 256, 0, 0, 0));
}

// A red square turned 30 degrees: with several samples a pixel, its edges
// have pixels part red, part clear colour.
hl::RenderList TurnedSquare(const glm::vec2& size) {
    hl::RenderList frame;
    frame.camera.viewport = size;
    frame.clearColor = {0.0f, 0.0f, 0.0f, 1.0f};
    frame.light.direction = {0.0f, 0.0f, 1.0f};
    frame.light.ambient = glm::vec3(0.0f);
    hl::MeshDraw square = Mesh(hl::MeshKind::Quad, {0, 0, 0}, 4.0f, {1, 0, 0, 1});
    square.model = glm::rotate(square.model, glm::radians(30.0f), glm::vec3(0, 0, 1));
    frame.meshes.push_back(square);
    return frame;
}

void CheckSmoothEdges(const hl::PixelImage& image) {
    int between = 0;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::u8vec4 pixel = image.AtScreen(x, y);
            // The clear colour has red 0 and the lit square 255, so values between come from
            // pixels that an edge covers in part: half covered gives about 128.
            between += pixel.r > 40 && pixel.r < 215 ? 1 : 0;
        }
    }
    Check(between > 50, "the world's edges are smoothed", glm::u8vec4(std::min(between, 255), 0, 0, 0));
}

}  // namespace

int main(int argc, char** argv) {
    std::string screenshot;
    double waitClick = 0.0;
    // Options are read in pairs: an unknown one is skipped along with its value, and a last option
    // without a value is ignored.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--screenshot") == 0) {
            screenshot = argv[i + 1];
        } else if (std::strcmp(argv[i], "--wait-click") == 0) {
            waitClick = std::atof(argv[i + 1]);
        }
    }
    std::string error;
    hl::WindowSettings settings;
    settings.title = "backend smoke";
    settings.width = 320;
    settings.height = 240;
    std::unique_ptr<hl::Window> window = hl::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "backend_smoke: %s\n", error.c_str());
        return 2;
    }
    // GL calls need a current context, so the window is opened first. Declared in this order, the
    // renderer is also destroyed before the window.
    std::unique_ptr<hl::GlRenderer> renderer = hl::GlRenderer::Create({hl::ChooseFontPath(HUELINK_CONTENT_DIR)}, error);
    if (!renderer) {
        std::fprintf(stderr, "backend_smoke: %s\n", error.c_str());
        return 1;
    }
    const std::string sprite = WriteCheckerSprite(error);
    if (sprite.empty()) {
        std::fprintf(stderr, "backend_smoke: %s\n", error.c_str());
        return 1;
    }

    hl::InputState input;
    input.BeginFrame();
    window->PumpEvents(input);
    // The drawable size is in pixels and can differ from the 320 by 240 asked for. It serves as
    // both viewport and capture size, so that projected points land on the matching pixels.
    const glm::ivec2 size = window->DrawableSize();
    const hl::RenderList frame = KnownFrame(size, sprite);
    renderer->Render(frame);
    // Captured before the swap, since a swap may leave the back buffer's contents undefined.
    const hl::PixelImage image = renderer->CaptureFrame(size.x, size.y);
    window->SwapBuffers();
    CheckFrame(frame, image);
    renderer->Render(TurnedSquare(size));
    CheckSmoothEdges(renderer->CaptureFrame(size.x, size.y));
    window->SwapBuffers();
    std::filesystem::remove(sprite);
    // Written before the failure count is looked at, so a run with failed checks still leaves its
    // picture. It shows the first frame, not the turned square.
    if (!screenshot.empty() && !hl::WritePng(screenshot, image, error)) {
        std::fprintf(stderr, "backend_smoke: %s\n", error.c_str());
        return 1;
    }
    if (failures > 0) {
        return 1;
    }
    if (waitClick <= 0.0) {
        return 0;
    }
    std::printf("waiting for a click\n");
    // Into a pipe, stdout is buffered in blocks; without the flush, a script that waits for this
    // line before clicking could miss it.
    std::fflush(stdout);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() < waitClick) {
        input.BeginFrame();
        window->PumpEvents(input);
        // Press and release are tested separately, so both are printed if they come in one pass.
        // Only a release ends the wait early.
        if (input.PointerDown()) {
            std::printf("press %.1f %.1f\n", input.PointerPosition().x, input.PointerPosition().y);
        }
        if (input.PointerUp()) {
            std::printf("release %.1f %.1f\n", input.PointerPosition().x, input.PointerPosition().y);
            return 0;
        }
        std::fflush(stdout);
        renderer->Render(frame);
        window->SwapBuffers();
    }
    std::printf("no click came\n");
    return 3;
}
