// e2e_window --content DIR --scene NAME [--frames N] [--screenshot FILE] [--wait-clicks SECONDS]
// e2e_window --check-picture FILE
//
// The first form opens the window (360 x 640) on scene NAME of the content
// folder DIR, renders N frames (default 30) on the fixed step, writes the
// screenshot, prints "box X Y" (where the object "Box" is, in window
// coordinates from the top left) and "ready"; with --wait-clicks it runs on
// until both "clicked box" and "clicked button" were printed, or the time is
// up. The second form checks that a picture is not blank.
// Exit codes: 0 fine, 1 a failure (said on stderr), 3 the clicks did not come.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <set>
#include <string>
#include <thread>

#include <glm/glm.hpp>

#include "engine/backend/DesktopBackend.h"
#include "engine/backend/Screenshot.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/MethodRegistry.h"
#include "engine/content/Resources.h"
#include "engine/content/World.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Screen.h"
#include "engine/runtime/Runtime.h"

namespace {

bool g_boxClicked = false;
bool g_buttonClicked = false;

// Says which handlers ran: a press on its collider, or its method bound to a button.
class ClickReporter : public hl::Component {
public:
    void OnPointerDown() override {
        g_boxClicked = true;
        std::printf("clicked box\n");
        std::fflush(stdout);
    }
    bool HandlesPointer(const hl::PointerEventType type) const override { return type == hl::PointerEventType::Down; }
    void ButtonClicked() {
        g_buttonClicked = true;
        std::printf("clicked button\n");
        std::fflush(stdout);
    }
};

struct Options {
    std::string content;
    std::string scene;
    std::string screenshot;
    std::string checkPicture;
    int frames = 30;
    double waitClicks = 0.0;
};

bool ParseOptions(const int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        if (i + 1 >= argc) {
            std::cerr << "e2e_window: " << flag << " needs a value\n";
            return false;
        }
        const std::string value = argv[++i];
        if (flag == "--content") {
            options.content = value;
        } else if (flag == "--scene") {
            options.scene = value;
        } else if (flag == "--screenshot") {
            options.screenshot = value;
        } else if (flag == "--frames") {
            options.frames = std::atoi(value.c_str());
        } else if (flag == "--wait-clicks") {
            options.waitClicks = std::atof(value.c_str());
        } else if (flag == "--check-picture") {
            options.checkPicture = value;
        } else {
            std::cerr << "e2e_window: unknown flag " << flag << '\n';
            return false;
        }
    }
    return true;
}

// Not blank: at least a tenth of the pixels differ clearly from the corner's
// colour, and there are more than a few colours.
int CheckPicture(const std::string& file) {
    hl::PixelImage image;
    std::string error;
    if (!hl::ReadImage(file, image, error)) {
        std::cerr << "e2e_window: " << error << '\n';
        return 1;
    }
    const glm::ivec4 corner(image.AtScreen(0, 0));
    long differing = 0;
    std::set<std::uint32_t> colors;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            const glm::ivec4 pixel(image.AtScreen(x, y));
            const glm::ivec4 delta = glm::abs(pixel - corner);
            if (delta.r + delta.g + delta.b > 30) {
                ++differing;
            }
            colors.insert(static_cast<std::uint32_t>(pixel.r << 16 | pixel.g << 8 | pixel.b));
        }
    }
    const long total = static_cast<long>(image.width) * image.height;
    std::printf("%s: %dx%d, %ld of %ld pixels differ from the corner, %zu colours\n", file.c_str(), image.width,
                image.height, differing, total, colors.size());
    if (total == 0 || differing * 10 < total || colors.size() < 8) {
        std::cerr << "e2e_window: " << file << " looks blank\n";
        return 1;
    }
    return 0;
}

// The window position of the object "Box", from the top left.
bool PrintBoxPosition(hl::Runtime& runtime) {
    for (const hl::Ref<hl::GameObject>& root : runtime.GetEngine().GetScene().GetRootObjects()) {
        if (root->GetName() == "Box") {
            const hl::Ref<hl::Camera> camera = hl::Camera::Main();
            if (!camera) {
                break;
            }
            const glm::vec3 screen = camera->WorldToScreenPoint(root->GetTransform().GetPosition());
            std::printf("box %d %d\n", static_cast<int>(screen.x),
                        static_cast<int>(static_cast<float>(hl::Screen::Height()) - screen.y));
            return true;
        }
    }
    std::cerr << "e2e_window: the scene has no camera or no root object \"Box\"\n";
    return false;
}

int Run(const Options& options) {
    hl::ComponentRegistry::Register<ClickReporter>("ClickReporter");
    hl::MethodRegistry::Register<ClickReporter>("ClickReporter.ButtonClicked", &ClickReporter::ButtonClicked);
    hl::Resources::SetContentRoot(options.content);

    hl::RuntimeSettings settings;
    settings.windowed = true;
    hl::UseDesktopBackend();
    settings.size = {360, 640};
    settings.title = "huelink e2e";
    settings.vsync = false;
    hl::Runtime runtime(settings);
    runtime.GetEngine().LoadSceneNow(options.scene);
    runtime.RunFrames(options.frames);
    if (!options.screenshot.empty()) {
        std::string error;
        if (!runtime.SaveScreenshot(options.screenshot, error)) {
            std::cerr << "e2e_window: " << error << '\n';
            return 1;
        }
    }
    if (!PrintBoxPosition(runtime)) {
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    if (options.waitClicks <= 0.0) {
        return 0;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(options.waitClicks);
    while (!(g_boxClicked && g_buttonClicked)) {
        if (std::chrono::steady_clock::now() > deadline || !runtime.Frame()) {
            std::cerr << "e2e_window: clicks seen: box " << g_boxClicked << ", button " << g_buttonClicked << '\n';
            return 3;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return 0;
}

}  // namespace

int main(const int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, options)) {
        return 1;
    }
    if (!options.checkPicture.empty()) {
        return CheckPicture(options.checkPicture);
    }
    if (options.content.empty() || options.scene.empty()) {
        std::cerr << "e2e_window: --content and --scene are needed\n";
        return 1;
    }
    try {
        return Run(options);
    } catch (const std::exception& error) {
        std::cerr << "e2e_window: " << error.what() << '\n';
        return 1;
    }
}
