// The game in its real window, played twice by the same script: once as it
// runs for a player, where a frame that shows nothing new is neither drawn
// nor swapped, and once drawing every frame. After every frame of both runs
// the window's pixels are read back from the display; they must be the same
// frame for frame, or a skipped frame left a stale picture on the screen.
//
// The script: level 10 from its start, the bot's drags, deals and bursts,
// the pause and its end, the rotation bonus's popup and its tap on a group,
// a resize of the window, and the bot's play to the win screen.
//
// Run under a display (xvfb-run); each run is a process of its own:
//   window_redraw_test --play skip|every FILE   one run, a line a frame into FILE

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Board/BlockGroupController.h"
#include "Board/SpawnerController.h"
#include "GameTypes.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "UI/GlobalBonusController.h"
#include "UI/PauseController.h"
#include "UI/PopupGlobalBonus.h"
#include "WindowPixels.h"
#include "bot/AutoplayMoves.h"
#include "bot/Driver.h"
#include "engine/backend/DesktopBackend.h"
#include "engine/content/Engine.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

using namespace huelink;

extern char** environ;

namespace {

constexpr std::uint32_t kSeed = 3;
constexpr int kLevel = 10;

// One frame of a run: the part of the script it belongs to, whether the
// frame was drawn, and the window's pixels.
struct FrameRecord {
    std::string part;
    bool shown = false;
    std::uint64_t pixels = 0;
};

// Plays the script in the window, recording every frame.
class ScriptedPlay {
public:
    ScriptedPlay(hl::Runtime& runtime, SDL_Window* window, std::ofstream& out)
        : _runtime(runtime), _window(window), _out(out), _bot(runtime, kSeed) {}

    void Frame(const char* part) {
        _runtime.Frame();
        _out << part << ' ' << (_runtime.LastFrameShown() ? 1 : 0) << ' ' << window_test::HashPixels(_window) << '\n';
        ++_frames;
    }
    void Frames(const char* part, const int count) {
        for (int i = 0; i < count; ++i) {
            Frame(part);
        }
    }
    // Runs frames until `done` holds, at most `limit` of them.
    template <class Done>
    void Until(const char* part, Done done, const int limit) {
        for (int i = 0; i < limit && !done(); ++i) {
            Frame(part);
        }
    }
    void Click(const char* part, const glm::vec2& screen) {
        _runtime.GetPointer().Click(screen);
        Frames(part, 2);
    }

    // The bot plays until it has made `moves` moves or the level ended.
    bool BotPlays(const char* part, const int moves, const int limit) {
        int made = 0;
        for (int i = 0; i < limit; ++i) {
            Frame(part);
            const AutoplayMoves::Outcome outcome = _bot.Step();
            if (outcome == AutoplayMoves::Outcome::Moved && ++made == moves) {
                return true;
            }
            if (outcome == AutoplayMoves::Outcome::Won || outcome == AutoplayMoves::Outcome::Lost) {
                return false;
            }
        }
        return false;
    }

    hl::Scene& Scene() { return _runtime.GetEngine().GetScene(); }

private:
    hl::Runtime& _runtime;
    SDL_Window* _window;
    std::ofstream& _out;
    AutoplayMoves _bot;
    int _frames = 0;
};

glm::vec2 CentreOfObject(hl::GameObject& object) {
    const hl::Ref<hl::RectTransform> rect = object.GetComponent<hl::RectTransform>();
    return rect ? CentreOf(*rect) : glm::vec2(0.0f);
}

void ResizeWindow(SDL_Window* window, const int width, const int height) {
    SDL_SetWindowSize(window, width, height);
    for (int tries = 0; tries < 400; ++tries) {
        SDL_PumpEvents();
        int w = 0;
        int h = 0;
        SDL_GetWindowSize(window, &w, &h);
        if (w == width && h == height) {
            return;
        }
        SDL_Delay(5);
    }
}

int Play(const bool everyFrame, const std::string& file) {
    hl::Resources::SetContentRoot(HUELINK_CONTENT_DIR);
    hl::UseDesktopBackend();
    hl::Random::SetSeed(kSeed);
    hl::RuntimeSettings settings;
    settings.windowed = true;
    settings.size = {405, 720};
    settings.fixedStep = 1.0f / 60.0f;
    settings.vsync = false;
    settings.redrawEveryFrame = everyFrame;
    std::unique_ptr<hl::Runtime> runtime;
    try {
        runtime = std::make_unique<hl::Runtime>(settings);
    } catch (const hl::RuntimeError& failure) {
        std::fprintf(stderr, "window_redraw_test: %s\n", failure.what());
        return 1;
    }
    RegisterGameTypes();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    SDL_SetWindowPosition(window, 0, 0);
    if (!window_test::CanReadPixels(window)) {
        std::fprintf(stderr, "window_redraw_test: the window is not an X11 window\n");
        return 1;
    }
    std::ofstream out(file);
    ScriptedPlay play(*runtime, window, out);

    LevelDatabase::SetCurrentLevel(kLevel);
    runtime->GetEngine().LoadSceneNow("Loading");
    play.Until(
        "start", [] { return DataState::GameState == GameState::IN_GAME; }, 60 * 60);
    play.BotPlays("play", 4, 60 * 60);

    // The pause: nothing moves until it ends.
    const hl::Ref<PauseController> pause = play.Scene().FindObjectOfType<PauseController>();
    if (pause && pause->imageButton) {
        play.Click("pause", CentreOfObject(pause->imageButton->GetGameObject()));
        play.Frames("paused", 90);
        play.Click("pause", CentreOfObject(pause->imageButton->GetGameObject()));
        play.Frames("play", 30);
    }

    // The rotation bonus: its popup slides in, a tap turns the group under it.
    for (const hl::Ref<GlobalBonusController>& bonus : play.Scene().FindObjectsOfType<GlobalBonusController>()) {
        if (bonus->globalBonusType == GlobalBonusType::ROTATE) {
            play.Click("popup", CentreOfObject(bonus->GetGameObject()));
        }
    }
    play.Frames("popup", 60);
    const hl::Ref<SpawnerController> deck = play.Scene().FindObjectOfType<SpawnerController>();
    hl::Ref<BlockGroupController> group;
    for (int column = 0; deck && column < 3 && !group; ++column) {
        group = deck->GetLastBlockGroupController(column);
    }
    if (group) {
        play.Click("popup", ScreenOf(group->GetTransform().GetPosition()));
    }
    play.Frames("popup", 90);

    // A wider window: the board and the screens are laid out again.
    ResizeWindow(window, 480, 720);
    play.Frames("resized", 30);
    play.BotPlays("play", 1000, 60 * 120);
    play.Frames("end", 120);
    return out.good() ? 0 : 1;
}

// Runs this program with `args`; false when it did not exit with status 0.
bool RunSelf(const std::vector<std::string>& args) {
    std::vector<std::string> all = {"/proc/self/exe"};
    all.insert(all.end(), args.begin(), args.end());
    std::vector<char*> argv;
    argv.reserve(all.size() + 1);
    for (std::string& arg : all) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::vector<FrameRecord> ReadRecords(const std::filesystem::path& file) {
    std::vector<FrameRecord> records;
    std::ifstream in(file);
    FrameRecord record;
    int shown = 0;
    while (in >> record.part >> shown >> record.pixels) {
        record.shown = shown != 0;
        records.push_back(record);
    }
    return records;
}

class WindowRedraw : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("window_redraw_test-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
};

TEST_F(WindowRedraw, SkippedFramesLeaveThePixelsThatDrawingEveryFrameGives) {
    const std::filesystem::path skipping = folder / "skipping.txt";
    const std::filesystem::path drawing = folder / "every-frame.txt";
    ASSERT_TRUE(RunSelf({"--play", "skip", skipping.string()}));
    ASSERT_TRUE(RunSelf({"--play", "every", drawing.string()}));
    const std::vector<FrameRecord> skipped = ReadRecords(skipping);
    const std::vector<FrameRecord> drawn = ReadRecords(drawing);
    ASSERT_EQ(skipped.size(), drawn.size());
    ASSERT_GT(skipped.size(), 1000u);

    std::map<std::string, int> frames;
    std::map<std::string, int> notDrawn;
    int mismatches = 0;
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        ASSERT_EQ(skipped[i].part, drawn[i].part) << "frame " << i;
        EXPECT_TRUE(drawn[i].shown) << "frame " << i << " was not drawn with a redraw every frame";
        frames[skipped[i].part] += 1;
        notDrawn[skipped[i].part] += skipped[i].shown ? 0 : 1;
        if (skipped[i].pixels != drawn[i].pixels && ++mismatches <= 5) {
            ADD_FAILURE() << "frame " << i << " (" << skipped[i].part << ", "
                          << (skipped[i].shown ? "drawn" : "not drawn") << ") shows other pixels than when every frame "
                          << "is drawn";
        }
    }
    EXPECT_EQ(mismatches, 0);
    // The comparison means something only where frames were left undrawn:
    // while paused nearly all are, and in play some are.
    EXPECT_GE(notDrawn["paused"], frames["paused"] - 5);
    EXPECT_GT(notDrawn["play"], 0);
    for (const auto& [part, count] : frames) {
        std::printf("%-8s %5d frames, %5d not drawn\n", part.c_str(), count, notDrawn[part]);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--play") == 0) {
        return Play(std::strcmp(argv[2], "every") == 0, argv[3]);
    }
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
