#include "Players.h"

#include <algorithm>

namespace playsim {

using layoutcheck::Move;
using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;
using rules::Placement;
using rules::StepBoard;
using rules::StepState;
using rules::TileGroupState;

namespace {

int DeadTileGroups(const StepBoard& board, const StepState& state) {
    int dead = 0;
    for (int group = 0; group < board.TileGroupCount(); ++group) {
        if (state.tileGroups[static_cast<size_t>(group)] != TileGroupState::OPEN) {
            continue;
        }
        const int first = board.FirstTileOf(group);
        const int count = board.TileGroupTileCount(group);
        bool clash = false;
        for (int a = first; a < first + count && !clash; ++a) {
            for (int b = a + 1; b < first + count && !clash; ++b) {
                const ColorType colour = state.forcedColor[static_cast<size_t>(a)];
                clash = colour != ColorType::NONE && colour == state.forcedColor[static_cast<size_t>(b)];
            }
        }
        dead += clash ? 1 : 0;
    }
    return dead;
}

// Whether the top of some column other than `skip` could go on the tile group now.
bool ServedByTop(const Level& level, const LevelState& state, const StepState& board, const int tileGroup,
                 const int skip) {
    const StepBoard& step = level.Step(state.step);
    for (int column = 0; column < rules::kDeckColumns; ++column) {
        const int top = state.deck.Top(column);
        if (column == skip || top < 0) {
            continue;
        }
        const rules::BlockGroupData& group = level.Queue()[static_cast<size_t>(top)];
        for (const Placement& placement : step.Placements(tileGroup, group.orientation)) {
            if (step.CanTake(board, tileGroup, group, placement)) {
                return true;
            }
        }
    }
    return false;
}

constexpr int kDooms = -1000;  // per tile group the drop makes unfillable
constexpr int kClearsStep = 100000;

// Share of the groups dealt so far (every group was a top once, so a player has seen them all)
// that could go on the tile group with the colours forced on it.
double SeenFit(const Level& level, const LevelState& state, const StepState& board, const int tileGroup) {
    const StepBoard& step = level.Step(state.step);
    const int seen = std::min(state.deck.nextIndex, static_cast<int>(level.Queue().size()));
    int fits = 0;
    for (int position = 0; position < seen; ++position) {
        const rules::BlockGroupData& group = level.Queue()[static_cast<size_t>(position)];
        for (const Placement& placement : step.Placements(tileGroup, group.orientation)) {
            if (step.CanTake(board, tileGroup, group, placement)) {
                fits += 1;
                break;
            }
        }
    }
    return seen > 0 ? static_cast<double>(fits) / seen : 1.0;
}

bool SameForced(const StepBoard& board, const StepState& a, const StepState& b, const int tileGroup) {
    const int first = board.FirstTileOf(tileGroup);
    for (int tile = first; tile < first + board.TileGroupTileCount(tileGroup); ++tile) {
        if (a.forcedColor[static_cast<size_t>(tile)] != b.forcedColor[static_cast<size_t>(tile)]) {
            return false;
        }
    }
    return true;
}

// How good a drop looks to a player who sees the board and the deck's tops and remembers the
// groups dealt so far.
int CarefulScore(const Level& level, const LevelState& state, const Move& move) {
    const StepBoard& board = level.Step(state.step);
    const rules::BlockGroupData& group = level.Queue()[static_cast<size_t>(state.deck.Top(move.column))];
    StepState after = state.board;
    const rules::DropOutcome outcome = board.Drop(after, move.tileGroup, group, move.placement);
    if (board.IsComplete(after)) {
        return kClearsStep;
    }
    int score = kDooms * std::max(0, DeadTileGroups(board, after) - DeadTileGroups(board, state.board));
    score += outcome.completedLinkGroup ? 300 : 0;
    // A tile group whose colours are forced gets harder to fill: take the chance.
    const int first = board.FirstTileOf(move.tileGroup);
    for (int tile = first; tile < first + board.TileGroupTileCount(move.tileGroup); ++tile) {
        score += state.board.forcedColor[static_cast<size_t>(tile)] != ColorType::NONE ? 40 : 0;
    }
    // Colours the drop forces on open groups: better when a visible top can take them at once,
    // or when groups like them have been common so far.
    for (int other = 0; other < board.TileGroupCount(); ++other) {
        if (after.tileGroups[static_cast<size_t>(other)] != TileGroupState::OPEN ||
            SameForced(board, state.board, after, other)) {
            continue;
        }
        if (ServedByTop(level, state, after, other, move.column)) {
            score += 10;
            continue;
        }
        const double lost = SeenFit(level, state, state.board, other) - SeenFit(level, state, after, other);
        score -= static_cast<int>(lost * 200.0);
    }
    return score;
}

}  // namespace

std::vector<Move> ValidDrops(const Level& level, const LevelState& state) {
    std::vector<Move> drops;
    if (level.IsWon(state)) {
        return drops;
    }
    const StepBoard& board = level.Step(state.step);
    for (int column = 0; column < rules::kDeckColumns; ++column) {
        const int top = state.deck.Top(column);
        if (top < 0) {
            continue;
        }
        const OrientationType orientation = level.Queue()[static_cast<size_t>(top)].orientation;
        for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
            for (const Placement& placement : board.Placements(tileGroup, orientation)) {
                if (level.CanDrop(state, column, tileGroup, placement)) {
                    drops.push_back(Move{MoveKind::DROP, column, tileGroup, placement});
                }
            }
        }
    }
    return drops;
}

bool HasDeadTileGroup(const StepBoard& board, const StepState& state) { return DeadTileGroups(board, state) > 0; }

std::optional<Move> ChooseMove(const PlayerKind kind, const Level& level, const LevelState& state, Random& random) {
    const std::vector<Move> drops = ValidDrops(level, state);
    const Move deal{MoveKind::DEAL, 0, 0, {}};
    if (kind == PlayerKind::RANDOM || drops.empty()) {
        if (!drops.empty()) {
            return drops[static_cast<size_t>(random.Below(static_cast<int>(drops.size())))];
        }
        return level.CanDeal(state) ? std::optional<Move>(deal) : std::nullopt;
    }
    int bestScore = 0;
    std::vector<const Move*> best;
    for (const Move& drop : drops) {
        const int score = CarefulScore(level, state, drop);
        if (best.empty() || score > bestScore) {
            bestScore = score;
            best.clear();
        }
        if (score == bestScore) {
            best.push_back(&drop);
        }
    }
    if (bestScore <= kDooms / 2 && level.CanDeal(state)) {
        return deal;
    }
    return *best[static_cast<size_t>(random.Below(static_cast<int>(best.size())))];
}

}  // namespace playsim
