#pragma once

#include "Players.h"

#include "Rules/Level.h"
#include "Solver.h"

#include <array>
#include <cstdint>
#include <vector>

namespace playsim {

struct GameResult {
    bool won = false;
    int drops = 0;
    int groupsDealt = 0;     // groups the box dealt, at most the queue
    int longestDeadRun = 0;  // most taps on the box in a row with no drop possible before each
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

// One player's figures over a folder's games.
struct PlayerFigures {
    int wins = 0;
    double drops = 0.0;       // mean per game
    double queueShare = 0.0;  // share of the queue dealt, mean per game
    int medianDeadRun = 0;    // the median game's longest run of taps with no drop possible
};

// The figures of one folder over many games of each player.
struct FolderFigures {
    int games = 0;
    std::array<PlayerFigures, kAllPlayers.size()> players;
    int lostAfterThree = 0;      // random games that three drops leave provably lost
    int unprovedAfterThree = 0;  // random games whose proof the search budget cut short

    PlayerFigures& Of(PlayerKind kind) { return players[static_cast<size_t>(kind)]; }
    const PlayerFigures& Of(PlayerKind kind) const { return players[static_cast<size_t>(kind)]; }
    double WinRate(PlayerKind kind) const { return games > 0 ? static_cast<double>(Of(kind).wins) / games : 0.0; }
    // The median win rate of the careful styles.
    double PanelWinRate() const;
    double LostAfterThreeRate() const { return games > 0 ? static_cast<double>(lostAfterThree) / games : 0.0; }
};

FolderFigures SimulateFolder(int folder, const rules::Level& level,
                             const std::vector<layoutcheck::ScriptedMove>& script, const SimulationOptions& options);

}  // namespace playsim
