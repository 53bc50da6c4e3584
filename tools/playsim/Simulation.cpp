/*
 * Plays whole games with simulated players and sums them into the figures of a folder. PlayGame
 * runs one game from a seed, taking the script's moves first and then the player's own choices.
 * SimulateFolder calls it for every game and player kind with a seed from GameSeed, and judges the
 * state that the random player's third drop leaves. PanelWinRate reduces the careful styles' wins
 * to one median.
 */
#include "Simulation.h"

#include "Solver.h"

#include <algorithm>
#include <array>

namespace playsim {

using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;

namespace {

// The move that a scripted move of the tutorial stands for, or none when the board refuses it.
std::optional<layoutcheck::Move> ScriptedDrop(const Level& level, const LevelState& state,
                                              const layoutcheck::ScriptedMove& scripted) {
    if (scripted.isDeck) {
        return level.CanDeal(state) ? std::optional<layoutcheck::Move>(layoutcheck::Move{MoveKind::DEAL, 0, 0, {}})
                                    : std::nullopt;
    }
    // The script names only a column and a tile group, so the first valid drop that matches both
    // supplies the placement.
    for (const layoutcheck::Move& drop : ValidDrops(level, state)) {
        if (drop.column == scripted.column && drop.tileGroup == scripted.tileGroup) {
            return drop;
        }
    }
    return std::nullopt;
}

}  // namespace

GameResult PlayGame(const Level& level, const PlayerKind kind, const std::uint64_t seed,
                    const std::vector<layoutcheck::ScriptedMove>& script, LevelState* afterThree, bool* reached) {
    Random random(seed);
    const std::unique_ptr<Player> player = MakePlayer(kind);
    LevelState state = level.Start();
    GameResult result;
    if (reached != nullptr) {
        *reached = false;
    }
    size_t scripted = 0;
    int deadRun = 0;
    while (!level.IsWon(state)) {
        std::optional<layoutcheck::Move> move;
        // The player takes over once the script has run out; scripted moves draw nothing from the
        // random generator.
        if (scripted < script.size()) {
            move = ScriptedDrop(level, state, script[scripted++]);
        } else {
            move = player->Choose(level, state, random);
        }
        // No move ends the game. That also holds for a scripted move the board refuses: the rest
        // of the script is dropped and the player is not asked instead.
        if (!move) {
            break;
        }
        if (move->kind == MoveKind::DEAL) {
            // Looked up before the deal, because the deal changes the state. Four taps that find
            // no drop, no drop, a drop, no drop make runs of 1, 2, 0, 1, so the longest is 2.
            deadRun = ValidDrops(level, state).empty() ? deadRun + 1 : 0;
            result.longestDeadRun = std::max(result.longestDeadRun, deadRun);
            level.Deal(state);
            continue;
        }
        deadRun = 0;
        level.Drop(state, move->column, move->tileGroup, move->placement);
        result.drops += 1;
        // The count grows by one a drop and passes 3 once, so the copy is the state right after
        // the third drop, even when that drop wins.
        if (result.drops == 3 && afterThree != nullptr) {
            *afterThree = state;
            if (reached != nullptr) {
                *reached = true;
            }
        }
    }
    result.won = level.IsWon(state);
    const int queue = static_cast<int>(level.Queue().size());
    // The deck's index may run past the queue; with a queue of 20 an index of 23 counts as 20,
    // which keeps the share at most 1.
    result.groupsDealt = state.deck.nextIndex < queue ? state.deck.nextIndex : queue;
    return result;
}

double FolderFigures::PanelWinRate() const {
    std::array<double, kCarefulStyles.size()> rates{};
    for (size_t style = 0; style < kCarefulStyles.size(); ++style) {
        rates[style] = WinRate(kCarefulStyles[style]);
    }
    std::sort(rates.begin(), rates.end());
    const size_t middle = rates.size() / 2;
    // An even count has no middle rate, so the two around it are averaged: 0.2, 0.5, 0.6, 0.9 give
    // 0.55.
    return rates.size() % 2 == 1 ? rates[middle] : (rates[middle - 1] + rates[middle]) / 2.0;
}

namespace {

// Each player's games have seeds of their own; the random and careful players keep the seeds
// they had before the other styles joined.
std::uint64_t GameSeed(const std::uint64_t seed, const int folder, const int game, const PlayerKind kind) {
    Random mix(seed * 1000003ull + static_cast<std::uint64_t>(folder) * 7919ull);
    std::uint64_t value = mix.Next();
    // The multiplier is odd, so within one folder and player two different game numbers cannot
    // give the same seed.
    value ^= static_cast<std::uint64_t>(game) * 0x2545f4914f6cdd1dull;
    switch (kind) {
    case PlayerKind::RANDOM: break;
    case PlayerKind::CAREFUL: value ^= 0x5bd1e995ull; break;
    // The enum value goes into the seed, so renumbering these kinds changes their games.
    default: value ^= 0x9e3779b9ull * static_cast<std::uint64_t>(kind); break;
    }
    return value;
}

}  // namespace

FolderFigures SimulateFolder(const int folder, const Level& level, const std::vector<layoutcheck::ScriptedMove>& script,
                             const SimulationOptions& options) {
    FolderFigures figures;
    figures.games = options.games;
    const double queue = static_cast<double>(level.Queue().size());
    layoutcheck::SolverOptions solverOptions;
    solverOptions.nodeLimit = options.proofNodes;
    layoutcheck::Solver solver(level, solverOptions);
    // Indexed by the enum value, as FolderFigures::Of is, so the kinds must number from 0 without
    // gaps.
    std::array<std::vector<int>, kAllPlayers.size()> deadRuns;
    for (int game = 0; game < options.games; ++game) {
        for (const PlayerKind kind : kAllPlayers) {
            LevelState afterThree;
            bool reached = false;
            const bool random = kind == PlayerKind::RANDOM;
            const GameResult result = PlayGame(level, kind, GameSeed(options.seed, folder, game, kind), script,
                                               random ? &afterThree : nullptr, random ? &reached : nullptr);
            PlayerFigures& player = figures.Of(kind);
            player.wins += result.won ? 1 : 0;
            player.drops += result.drops;
            player.queueShare += result.groupsDealt / queue;
            deadRuns[static_cast<size_t>(kind)].push_back(result.longestDeadRun);
            if (!random) {
                continue;
            }
            if (!reached) {
                // Stuck before the third drop, or won with fewer.
                figures.lostAfterThree += result.won ? 0 : 1;
            } else if (result.won) {
                // Won from there: not lost.
            } else if (HasDeadTileGroup(level.Step(afterThree.step), afterThree.board)) {
                figures.lostAfterThree += 1;
            } else if (options.proofs) {
                // The search runs only for games the cheaper tests above leave open. A proof cut
                // short is counted apart, so the lost count is a lower bound.
                const layoutcheck::Proof proof = solver.ProveFrom(afterThree);
                figures.lostAfterThree += proof == layoutcheck::Proof::LOST ? 1 : 0;
                figures.unprovedAfterThree += proof == layoutcheck::Proof::UNKNOWN ? 1 : 0;
            }
        }
    }
    for (const PlayerKind kind : kAllPlayers) {
        PlayerFigures& player = figures.Of(kind);
        std::vector<int>& runs = deadRuns[static_cast<size_t>(kind)];
        // Until here drops and queueShare are sums. Without games there is nothing to divide by
        // and no run to pick.
        if (options.games > 0) {
            player.drops /= options.games;
            player.queueShare /= options.games;
            // Only the median has to land in its place, so a full sort is not needed. An even
            // count takes the upper middle: 1, 2, 3, 5 give 3.
            std::nth_element(runs.begin(), runs.begin() + static_cast<long>(runs.size() / 2), runs.end());
            player.medianDeadRun = runs[runs.size() / 2];
        }
    }
    return figures;
}

}  // namespace playsim
