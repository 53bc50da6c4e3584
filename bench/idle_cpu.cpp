// CPU seconds per wall second of the game left idle, paced as it plays: on
// its main menu (a second launch), and in a level once its deal has settled
// (nothing moves until the player does); against an empty window paced the
// same way, with no multisampled target. Each is measured over 5 s in a
// fresh process of this program. Needs a display (xvfb-run works).
//
//   idle_cpu [--level N]     level 15 unless given

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <thread>

#include <unistd.h>

#include "GameTypes.h"
#include "engine/backend/platform/SaveDatabase.h"
#include "engine/backend/platform/SqliteKeyValueStore.h"
#include "engine/content/Resources.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/FramePacer.h"
#include "engine/runtime/Runtime.h"
#include "support/EmptyWindow.h"
#include "support/GameWindow.h"
#include "support/Measure.h"

namespace {

using namespace huelink;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

constexpr auto kSettle = 4s;  // the loading scene, then the menu slides in
constexpr auto kMeasured = 5s;

void OpenSave(const fs::path& folder) {
    hl::SetStore(std::make_unique<hl::SqliteKeyValueStore>(hl::OpenSaveDatabase(folder, std::cerr)));
}

// CPU per wall second over kMeasured while `frame` runs, after kSettle.
template <class Frame>
double Measure(Frame frame) {
    const auto settled = bench::Clock::now() + kSettle;
    while (bench::Clock::now() < settled) {
        frame();
    }
    const double cpu = bench::CpuSeconds();
    const auto start = bench::Clock::now();
    while (bench::Clock::now() - start < kMeasured) {
        frame();
    }
    const double wall = std::chrono::duration<double>(bench::Clock::now() - start).count();
    return (bench::CpuSeconds() - cpu) / wall;
}

// The first launch marks the first opening (it plays level 1 at once).
int FirstLaunch(const fs::path& folder) {
    OpenSave(folder);
    hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
    hl::Runtime runtime(hl::RuntimeSettings{});
    RegisterGameTypes();
    runtime.GetEngine().LoadSceneNow("Loading");
    runtime.RunFrames(300);
    return 0;
}

int Menu(const fs::path& folder) {
    OpenSave(folder);
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::PacedGameWindow(), "idle_cpu");
    runtime->GetEngine().LoadSceneNow("Loading");
    std::printf("%.3f\n", Measure([&] { runtime->Frame(); }));
    return 0;
}

// A first launch at `level`, which starts it at once; the deal settles
// within the settling time.
int Level(const int level) {
    const std::unique_ptr<hl::Runtime> runtime = bench::OpenGame(bench::PacedGameWindow(), "idle_cpu");
    bench::StartLevel(*runtime, level, "idle_cpu");
    std::printf("%.3f\n", Measure([&] { runtime->Frame(); }));
    return 0;
}

int Empty() {
    // The menu draws no world: the floor is a plain clear and swap.
    bench::EmptyWindow window(405, 720, true, false);
    hl::FramePacer pacer(hl::kPacedFrameRate);
    const bool paced = !window.Get().HasVsync();
    std::printf("%.3f\n", Measure([&] {
                    window.Frame();
                    if (paced) {
                        pacer.Wait();
                    }
                }));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0) {
        const std::string kind = argv[2];
        if (kind == "first") {
            return FirstLaunch(argv[3]);
        }
        if (kind == "menu") {
            return Menu(argv[3]);
        }
        return kind == "level" ? Level(std::atoi(argv[3])) : Empty();
    }
    int level = 15;
    if (argc == 3 && std::strcmp(argv[1], "--level") == 0) {
        level = std::max(1, std::atoi(argv[2]));
    } else if (argc != 1) {
        std::fprintf(stderr, "usage: idle_cpu [--level N]\n");
        return 2;
    }
    const fs::path folder = fs::temp_directory_path() / ("huelink-idle-" + std::to_string(getpid()));
    fs::create_directories(folder);
    bench::RunChild({"--child", "first", folder.string()});
    const std::string menu = bench::RunChild({"--child", "menu", folder.string()});
    const std::string inLevel = bench::RunChild({"--child", "level", std::to_string(level)});
    const std::string empty = bench::RunChild({"--child", "empty", folder.string()});
    fs::remove_all(folder);
    if (menu.empty() || inLevel.empty() || empty.empty()) {
        std::fprintf(stderr, "idle_cpu: a run failed\n");
        return 1;
    }
    const double menuCores = std::atof(menu.c_str());
    const double levelCores = std::atof(inLevel.c_str());
    const double emptyCores = std::atof(empty.c_str());
    std::printf(
        "idle_cpu: menu %.3f cores (%.2fx), level %d %.3f cores (%.2fx); empty paced window %.3f cores "
        "(CPU s per wall s over 5 s)\n",
        menuCores, emptyCores > 0.0 ? menuCores / emptyCores : 0.0, level, levelCores,
        emptyCores > 0.0 ? levelCores / emptyCores : 0.0, emptyCores);
    return 0;
}
