/*
 * Runs the game a frame at a time and lets the move picker act on the result, tracking when a
 * level is in play and when it has ended. Launch must come first, and Frame is then called
 * repeatedly.
 */
#include "BotPlay.h"

#include <cstdio>
#include <cstdlib>

#include "Global/DataState.h"
#include "Global/LevelDatabase.h"

namespace bench {

using namespace huelink;

namespace {

// An hour of frames at 60 a second: far longer than any level takes.
constexpr long kStuckFrames = 60L * 60L * 60L;

}  // namespace

BotPlay::BotPlay(hl::Runtime& runtime, const std::uint32_t seed) : _runtime(runtime), _moves(runtime, seed) {}

void BotPlay::Launch(const int level) {
    LevelDatabase::SetCurrentLevel(level);
    _runtime.GetEngine().LoadSceneNow("Loading");
    _inPlay = false;
    _ending = false;
    _framesSinceEnd = 0;
}

bool BotPlay::Frame(const char* bench) {
    // Leaving waits for the call after the ending one, so InPlay still covers the frame that ended
    // the level.
    if (_ending) {
        _ending = false;
        _inPlay = false;
        _moves.LeaveLevel();
    }
    _runtime.Frame();
    if (DataState::GameState == GameState::IN_GAME) {
        _inPlay = true;
    }
    const AutoplayMoves::Outcome outcome = _moves.Step();
    if (outcome == AutoplayMoves::Outcome::Won || outcome == AutoplayMoves::Outcome::Lost) {
        _ending = true;
        _framesSinceEnd = 0;
        _played += 1;
        return true;
    }
    // The count restarts at Launch and at each level's end; 216000 frames are allowed.
    if (++_framesSinceEnd > kStuckFrames) {
        std::fprintf(stderr, "%s: the bot's level %d did not end\n", bench, LevelDatabase::GetCurrentLevel());
        std::exit(1);
    }
    return false;
}

}  // namespace bench
