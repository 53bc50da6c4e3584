// Renders the test scene and an empty frame at 1280 x 720 and compares
// their median frame times. Needs a display (xvfb-run works).
//
//   render_frame [--frames N] [--screenshot FILE]

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/backend/Screenshot.h"
#include "engine/backend/Window.h"
#include "engine/backend/gl/GlFunctions.h"
#include "engine/backend/gl/GlRenderer.h"
#include "engine/render/FontSettings.h"
#include "support/EmptyWindow.h"
#include "support/Measure.h"
#include "support/TestScene.h"

namespace {

// A soft white disc, drawn tinted by the scene's sprites.
hl::PixelImage DiscImage(const int size) {
    // With size 64 the centre lies at 31.5, between the two middle pixels, so the disc is
    // symmetric.
    hl::PixelImage image;
    image.width = size;
    image.height = size;
    image.rgba.resize(static_cast<std::size_t>(size * size * 4));
    const float centre = static_cast<float>(size - 1) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = static_cast<float>(x) - centre;
            const float dy = static_cast<float>(y) - centre;
            const float distance = std::sqrt(dx * dx + dy * dy) / centre;
            // Opaque up to seven eighths of the radius, then a linear fade to nothing at the rim.
            // A distance of 0.95 gives 0.05 * 8 = 0.4, and the corners, at about 1.41, go negative
            // and are clamped to 0.
            const float alpha = std::clamp((1.0f - distance) * 8.0f, 0.0f, 1.0f);
            const std::size_t at = static_cast<std::size_t>((y * size + x) * 4);
            image.rgba[at] = image.rgba[at + 1] = image.rgba[at + 2] = 255;
            image.rgba[at + 3] = static_cast<std::uint8_t>(alpha * 255.0f);
        }
    }
    return image;
}

// One frame, events included, until its pixels are done.
double FrameMs(hl::Window& window, hl::InputState& input, const std::function<void()>& draw) {
    const auto start = bench::Clock::now();
    input.BeginFrame();
    window.PumpEvents(input);
    draw();
    // GL calls may return before their work is done. Without this wait inside the timed span, a
    // frame's cost would leak into the next sample, which belongs to the other side at each change
    // of turn.
    hl::gl::Finish();
    return bench::MillisecondsSince(start);
}

// The scene's frames against empty ones (through the same multisampled
// target as the scene's world), in turns of a few each: the machine is
// shared, so neither gets the quiet seconds alone.
void TimeFrames(hl::Window& window, hl::GlRenderer& renderer, const hl::RenderList& scene, const int count,
                std::vector<double>& sceneMs, std::vector<double>& emptyMs) {
    constexpr int kTurn = 10;
    hl::InputState input;
    // Kept outside the lambda so that all empty frames share one target instead of paying for a
    // new one each time.
    hl::gl::MultisampleTarget world;
    // Relies on the window's GL context being current on this thread.
    SDL_Window* sdlWindow = SDL_GL_GetCurrentWindow();
    const auto drawScene = [&] {
        renderer.Render(scene);
        window.SwapBuffers();
    };
    const auto drawEmpty = [&] { bench::EmptyFrame(sdlWindow, window.DrawableSize(), &world); };
    for (int i = 0; i < 5; ++i) {  // the first frames fill caches
        FrameMs(window, input, drawScene);
        FrameMs(window, input, drawEmpty);
    }
    // Expects both vectors empty on entry. Whole turns are run, so the count is rounded up to a
    // multiple of ten: 25 asks for three turns and yields 30 samples on each side.
    while (static_cast<int>(sceneMs.size()) < count) {
        for (int i = 0; i < kTurn; ++i) {
            sceneMs.push_back(FrameMs(window, input, drawScene));
        }
        for (int i = 0; i < kTurn; ++i) {
            emptyMs.push_back(FrameMs(window, input, drawEmpty));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    int frames = 120;
    std::string screenshot;
    for (int i = 1; i < argc; ++i) {
        // An option given last without its value fails this test and ends in the usage line, with
        // status 2.
        if (std::strcmp(argv[i], "--frames") == 0 && i + 1 < argc) {
            // Text that is not a number reads as 0 and is raised to 1, which still runs one full
            // turn.
            frames = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--screenshot") == 0 && i + 1 < argc) {
            screenshot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: render_frame [--frames N] [--screenshot FILE]\n");
            return 2;
        }
    }

    std::string error;
    hl::WindowSettings settings;
    settings.title = "render_frame";
    // With vsync on, the swap could wait for the display, and both medians would drift towards its
    // refresh interval.
    settings.vsync = false;
    std::unique_ptr<hl::Window> window = hl::Window::Open(settings, error);
    if (!window) {
        std::fprintf(stderr, "render_frame: %s (it needs a display; try xvfb-run)\n", error.c_str());
        return 1;
    }
    std::unique_ptr<hl::GlRenderer> renderer = hl::GlRenderer::Create({hl::ChooseFontPath(HUELINK_CONTENT_DIR)}, error);
    if (!renderer) {
        std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        return 1;
    }
    // The scene refers to its sprite by path, so the disc has to exist as a file before anything
    // is rendered.
    const std::string sprite = (std::filesystem::temp_directory_path() / "render_frame_disc.png").string();
    if (!hl::WritePng(sprite, DiscImage(64), error)) {
        std::fprintf(stderr, "render_frame: %s\n", error.c_str());
        return 1;
    }

    // The scene is laid out once, in pixels of this size, and the same list is then drawn for each
    // scene frame.
    const glm::vec2 size = window->DrawableSize();
    const hl::RenderList scene = hl::BuildTestScene(size, sprite);
    std::vector<double> sceneSamples;
    std::vector<double> emptySamples;
    TimeFrames(*window, *renderer, scene, frames, sceneSamples, emptySamples);
    const double sceneMs = bench::Median(sceneSamples);
    const double emptyMs = bench::Median(emptySamples);

    // Done after the timing, so the capture adds nothing to the samples. It is taken before the
    // swap, because a swap leaves the back buffer's contents undefined.
    if (!screenshot.empty()) {
        renderer->Render(scene);
        const hl::PixelImage image = renderer->CaptureFrame(static_cast<int>(size.x), static_cast<int>(size.y));
        window->SwapBuffers();
        if (!hl::WritePng(screenshot, image, error)) {
            std::fprintf(stderr, "render_frame: %s\n", error.c_str());
            return 1;
        }
    }
    // The screenshot's render uses the sprite path too, so the file goes only after it.
    std::filesystem::remove(sprite);
    std::printf("render_frame: scene %.2f ms, empty %.2f ms, ratio %.2f\n", sceneMs, emptyMs,
                emptyMs > 0.0 ? sceneMs / emptyMs : 0.0);
    return 0;
}
