#pragma once

#include "Players.h"

#include "Rules/Level.h"
#include "Solver.h"

#include <cstdint>
#include <vector>

namespace playsim {

struct GameResult {
    bool won = false;
    int drops = 0;
    int groupsDealt = 0;  // groups the box dealt, at most the queue
};

// Plays one game to its end: a win, or no drop fits and the box is used up (no bonus box is
// bought). When afterThree is given it receives the state after the third drop, and reached
// tells whether the game got that far.
// The moves of the guided tutorial (levels 1 and 2) come first, as the game makes the player
// play them.
GameResult PlayGame(const rules::Level& level, PlayerKind kind, std::uint64_t seed,
                    const std::vector<layoutcheck::ScriptedMove>& script = {}, rules::LevelState* afterThree = nullptr,
                    bool* reached = nullptr);

struct SimulationOptions {
    int games = 2000;
    std::uint64_t seed = 1;
    std::int64_t proofNodes = 20'000;  // search budget for each "lost after three drops" proof
    bool proofs = true;
};

// The figures of one folder over many games of each player.
struct FolderFigures {
    int games = 0;
    int randomWins = 0;
    int carefulWins = 0;
    int lostAfterThree = 0;      // random games that three drops leave provably lost
    int unprovedAfterThree = 0;  // random games whose proof the search budget cut short
    double randomDrops = 0.0;    // means per game
    double carefulDrops = 0.0;
    double randomQueueShare = 0.0;  // share of the queue dealt, mean per game
    double carefulQueueShare = 0.0;

    double RandomWinRate() const { return games > 0 ? static_cast<double>(randomWins) / games : 0.0; }
    double CarefulWinRate() const { return games > 0 ? static_cast<double>(carefulWins) / games : 0.0; }
    double LostAfterThreeRate() const { return games > 0 ? static_cast<double>(lostAfterThree) / games : 0.0; }
};

FolderFigures SimulateFolder(int folder, const rules::Level& level,
                             const std::vector<layoutcheck::ScriptedMove>& script, const SimulationOptions& options);

}  // namespace playsim
