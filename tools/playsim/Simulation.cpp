#include "Simulation.h"

#include "Solver.h"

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
    LevelState state = level.Start();
    GameResult result;
    if (reached != nullptr) {
        *reached = false;
    }
    size_t scripted = 0;
    while (!level.IsWon(state)) {
        std::optional<layoutcheck::Move> move;
        if (scripted < script.size()) {
            move = ScriptedDrop(level, state, script[scripted++]);
        } else {
            move = ChooseMove(kind, level, state, random);
        }
        if (!move) {
            break;
        }
        if (move->kind == MoveKind::DEAL) {
            level.Deal(state);
            continue;
        }
        level.Drop(state, move->column, move->tileGroup, move->placement);
        result.drops += 1;
        if (result.drops == 3 && afterThree != nullptr) {
            *afterThree = state;
            if (reached != nullptr) {
                *reached = true;
            }
        }
    }
    result.won = level.IsWon(state);
    const int queue = static_cast<int>(level.Queue().size());
    result.groupsDealt = state.deck.nextIndex < queue ? state.deck.nextIndex : queue;
    return result;
}

namespace {

std::uint64_t GameSeed(const std::uint64_t seed, const int folder, const int game, const PlayerKind kind) {
    Random mix(seed * 1000003ull + static_cast<std::uint64_t>(folder) * 7919ull);
    std::uint64_t value = mix.Next();
    value ^= static_cast<std::uint64_t>(game) * 0x2545f4914f6cdd1dull;
    value ^= kind == PlayerKind::CAREFUL ? 0x5bd1e995ull : 0ull;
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
    for (int game = 0; game < options.games; ++game) {
        LevelState afterThree;
        bool reached = false;
        const GameResult random =
            PlayGame(level, PlayerKind::RANDOM, GameSeed(options.seed, folder, game, PlayerKind::RANDOM), script,
                     &afterThree, &reached);
        figures.randomWins += random.won ? 1 : 0;
        figures.randomDrops += random.drops;
        figures.randomQueueShare += random.groupsDealt / queue;
        if (!reached) {
            // Stuck before the third drop, or won with fewer.
            figures.lostAfterThree += random.won ? 0 : 1;
        } else if (random.won) {
            // Won from there: not lost.
        } else if (HasDeadTileGroup(level.Step(afterThree.step), afterThree.board)) {
            figures.lostAfterThree += 1;
        } else if (options.proofs) {
            const layoutcheck::Proof proof = solver.ProveFrom(afterThree);
            figures.lostAfterThree += proof == layoutcheck::Proof::LOST ? 1 : 0;
            figures.unprovedAfterThree += proof == layoutcheck::Proof::UNKNOWN ? 1 : 0;
        }
        const GameResult careful =
            PlayGame(level, PlayerKind::CAREFUL, GameSeed(options.seed, folder, game, PlayerKind::CAREFUL), script);
        figures.carefulWins += careful.won ? 1 : 0;
        figures.carefulDrops += careful.drops;
        figures.carefulQueueShare += careful.groupsDealt / queue;
    }
    if (options.games > 0) {
        figures.randomDrops /= options.games;
        figures.carefulDrops /= options.games;
        figures.randomQueueShare /= options.games;
        figures.carefulQueueShare /= options.games;
    }
    return figures;
}

}  // namespace playsim
