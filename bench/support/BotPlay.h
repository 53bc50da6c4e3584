#pragma once

// The autoplay bot playing levels in a runtime, for the benches that
// measure what a player does rather than a board left alone.

#include <cstdint>

#include "bot/AutoplayMoves.h"
#include "engine/runtime/Runtime.h"

namespace bench {

using namespace huelink;

class BotPlay {
public:
    BotPlay(hl::Runtime& runtime, std::uint32_t seed);

    // A fresh launch at `level`: stores it and loads the start scene.
    void Launch(int level);

    // Runs one frame of the game, then lets the bot look and move. True when
    // the frame ended a level (its end screen is up); the bot then presses
    // continue or retry, and the next level comes on its own. Exits with a
    // line on stderr, naming `bench`, when no level ends within an hour of
    // game time.
    bool Frame(const char* bench);

    // The last frame was one of a level's play: from the frame the level
    // went into play to the one that ended it, both included.
    bool InPlay() const { return _inPlay; }
    int LevelsPlayed() const { return _played; }

private:
    hl::Runtime& _runtime;
    AutoplayMoves _moves;
    bool _inPlay = false;
    bool _ending = false;  // the level ended on the last frame; the bot leaves it now
    int _played = 0;
    long _framesSinceEnd = 0;
};

}  // namespace bench
