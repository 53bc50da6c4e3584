/*
 * Runs whole levels of the game without a window's real input, one frame at a time, and reports on
 * each. The seed is set and the scene loaded first, then an outer loop counts levels and an inner
 * loop runs frames until an end screen is reported. After each frame the state is read, the two
 * stuck checks are made, and the bot's finger gets one step. The optional run record ties these
 * together: it is empty until play is first seen, and its start values give the time, moves and
 * coins of the report.
 */
#include "Autoplay.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "AutoplayMoves.h"
#include "AutoplayWatchdog.h"
#include "Controllers/UI/LoseController.h"
#include "Controllers/UI/MainMenuController.h"
#include "Controllers/UI/WinController.h"
#include "GameTypes.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Global/MoneyDatabase.h"
#include "engine/content/Time.h"
#include "engine/core/Random.h"
#include "engine/platform/StopRequest.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"

namespace huelink {

namespace {

// Timeouts below are in game time, which this step drives: 900 s is 54000 frames, however fast
// they really run.
constexpr float kFrameStep = 1.0f / 60.0f;
// Game time a level may take before the bot calls the game stuck.
constexpr double kLevelTimeout = 900.0;
// Frames between levels (or before the first) before it calls the game stuck.
constexpr long kNoLevelFrames = 1000000;

std::string Seconds(const double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", seconds);
    return text;
}

// One level as the bot saw it.
struct LevelRun {
    // Level, time and money are taken on the first frame seen in play, and moves grows from there.
    int level = 0;
    double startTime = 0.0;
    int startMoney = 0;
    int moves = 0;
};

}  // namespace

int Autoplay(const int levels, const std::uint32_t seed, std::ostream& out) {
    const auto realStart = std::chrono::steady_clock::now();
    // Seeded before the runtime and scene exist, so that random draws made while loading also
    // follow the seed.
    hl::Random::SetSeed(seed);
    hl::RuntimeSettings settings;
    settings.fixedStep = kFrameStep;
    hl::Runtime runtime(settings);
    RegisterGameTypes();
    runtime.GetEngine().LoadSceneNow(kStartScene);

    AutoplayMoves moves(runtime, seed);
    AutoplayWatchdog watchdog(kNoLevelFrames, hl::Time::FrameCount());
    int won = 0;
    int lost = 0;
    double gameTime = 0.0;
    for (int played = 0; played < levels; ++played) {
        // Empty until play is seen, so time spent in menus and loading is not charged to the
        // level.
        std::optional<LevelRun> run;
        bool finished = false;
        while (!finished) {
            if (hl::StopRequested() != 0) {
                return 0;  // main reports the signal
            }
            runtime.Frame();
            const double now = hl::Time::GameTime();
            if (!run && DataState::GameState == GameState::IN_GAME) {
                run = LevelRun{LevelDatabase::GetCurrentLevel(), now, MoneyDatabase::GetMoney(), 0};
            }
            // This also runs once the level is won or lost, so an end screen that never becomes
            // ready ends here too.
            if (run && now - run->startTime > kLevelTimeout) {
                out << "level " << run->level << " stuck after " << Seconds(now - run->startTime)
                    << " s game time, moves " << run->moves << '\n';
                return 1;
            }
            // Covers the time with no run, where the level timeout above cannot apply.
            if (!run && watchdog.NoLevelStarted(hl::Time::FrameCount())) {
                out << "autoplay: no level started\n";
                return 1;
            }
            // The finger steps after the run was opened, so a move is counted in the right level.
            switch (moves.Step()) {
            case AutoplayMoves::Outcome::Moved:
                if (run) {
                    run->moves += 1;
                }
                break;
            case AutoplayMoves::Outcome::Won:
            case AutoplayMoves::Outcome::Lost: {
                const bool isWin = DataState::GameState == GameState::WIN;
                // Zero seconds stand in when the level ended without ever being seen in play.
                const double seconds = run ? now - run->startTime : 0.0;
                const int level = run ? run->level : LevelDatabase::GetCurrentLevel();
                // Flushed: each level shows as it ends, also through a pipe.
                out << "level " << level << (isWin ? " won" : " lost") << " in " << Seconds(seconds)
                    << " s game time, moves " << (run ? run->moves : 0) << ", coins "
                    << (MoneyDatabase::GetMoney() - (run ? run->startMoney : 0) >= 0 ? "+" : "")
                    << MoneyDatabase::GetMoney() - (run ? run->startMoney : 0) << std::endl;
                // Sums play time alone, so the total in the summary leaves out menus.
                gameTime += seconds;
                (isWin ? won : lost) += 1;
                // The break leaves just the switch; this flag is what ends the frame loop.
                finished = true;
                break;
            }
            case AutoplayMoves::Outcome::None: break;
            }
        }
        // Has to come while the end screen is still up, because it looks for that screen's button.
        moves.LeaveLevel();
        watchdog.LevelEnded(hl::Time::FrameCount());
    }
    const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - realStart).count();
    out << "autoplay: " << levels << " levels, " << won << " won, " << lost << " lost, " << Seconds(gameTime)
        << " s game time in " << Seconds(real) << " s\n";
    return 0;
}

}  // namespace huelink
