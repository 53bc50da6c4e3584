#include "CarefulPlayer.h"

#include <algorithm>

namespace playsim {

using namespace huelink;

using layoutcheck::Move;
using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;
using rules::StepBoard;
using rules::StepState;
using rules::TileGroupState;

namespace {

constexpr int kDooms = -1000;  // per tile group the drop makes unfillable
constexpr int kClearsStep = 100000;

// Share of the groups dealt so far (every group was a top once, so a player has seen them all)
// that could go on the tile group with the colours forced on it.
double SeenFit(const Level& level, const LevelState& state, const StepState& board, const int tileGroup) {
    const StepBoard& step = level.Step(state.step);
    const int seen = std::min(state.deck.nextIndex, static_cast<int>(level.Queue().size()));
    int fits = 0;
    for (int position = 0; position < seen; ++position) {
        fits += Fits(step, board, tileGroup, level.Queue()[static_cast<size_t>(position)]) ? 1 : 0;
    }
    return seen > 0 ? static_cast<double>(fits) / seen : 1.0;
}

// How good a drop looks to a player who sees the board and the deck's tops and remembers the
// groups dealt so far.
int Score(const Level& level, const LevelState& state, const DropLook& look) {
    if (look.clearsStep) {
        return kClearsStep;
    }
    int score = kDooms * look.newDead;
    score += look.outcome.completedLinkGroup ? 300 : 0;
    // A tile group whose colours are forced gets harder to fill: take the chance.
    score += 40 * look.forcedFilled;
    // Colours the drop forces on open groups: better when a visible top can take them at once,
    // or when groups like them have been common so far.
    for (const int other : look.forcedGroups) {
        if (ServedByTop(level, state, look.after, other, look.move.column)) {
            score += 10;
            continue;
        }
        const double lost = SeenFit(level, state, state.board, other) - SeenFit(level, state, look.after, other);
        score -= static_cast<int>(lost * 200.0);
    }
    return score;
}

}  // namespace

std::optional<Move> CarefulPlayer::Choose(const Level& level, const LevelState& state, Random& random) {
    const std::vector<Move> drops = ValidDrops(level, state);
    if (drops.empty()) {
        return level.CanDeal(state) ? std::optional<Move>(Move{MoveKind::DEAL, 0, 0, {}}) : std::nullopt;
    }
    int bestScore = 0;
    std::vector<const Move*> best;
    for (const Move& drop : drops) {
        const int score = Score(level, state, LookAt(level, state, drop));
        if (best.empty() || score > bestScore) {
            bestScore = score;
            best.clear();
        }
        if (score == bestScore) {
            best.push_back(&drop);
        }
    }
    if (bestScore <= kDooms / 2 && level.CanDeal(state)) {
        return Move{MoveKind::DEAL, 0, 0, {}};
    }
    return *best[static_cast<size_t>(random.Below(static_cast<int>(best.size())))];
}

}  // namespace playsim
