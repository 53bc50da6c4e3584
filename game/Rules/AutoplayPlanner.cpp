#include "Rules/AutoplayPlanner.h"

#include <algorithm>

namespace huelink::rules {

namespace {

constexpr int kRiskyDrop = -120;  // a score this low forces a rare colour
constexpr int kPlentyLeft = 12;   // groups still in the box

// The placement that puts the lowest block on the group's first tile, if the group takes it with
// its colours as `state` has them; the other blocks must hang over no tile that takes contacts now.
const Placement* FirstFit(const StepBoard& board, const StepState& now, const StepState& state, const int tileGroup,
                          const BlockGroupData& group) {
    const Placement* fit = nullptr;
    for (const Placement& placement : board.AllPlacements(tileGroup, group.orientation)) {
        if (board.IsClear(now, placement) && board.CanTake(state, tileGroup, group, placement) &&
            (fit == nullptr || placement.blockOfTile[0] < fit->blockOfTile[0])) {
            fit = &placement;
        }
    }
    return fit;
}

// Two tiles forced to one colour: no group of three different colours fits.
bool IsDead(const StepBoard& board, const StepState& state, const int tileGroup) {
    const int first = board.FirstTileOf(tileGroup);
    const int count = board.TileGroupTileCount(tileGroup);
    for (int a = first; a < first + count; ++a) {
        const ColorType colour = state.forcedColor[static_cast<size_t>(a)];
        for (int b = a + 1; b < first + count && colour != ColorType::NONE; ++b) {
            if (state.forcedColor[static_cast<size_t>(b)] == colour) {
                return true;
            }
        }
    }
    return false;
}

// The share of the groups dealt so far that could go on the tile group.
float SeenFit(const StepBoard& board, const StepState& now, const StepState& state, const int tileGroup,
              const AutoplayView& view) {
    if (view.seen.empty()) {
        return 1.0f;
    }
    int fits = 0;
    for (const BlockGroupData& group : view.seen) {
        fits += FirstFit(board, now, state, tileGroup, group) != nullptr ? 1 : 0;
    }
    return static_cast<float>(fits) / static_cast<float>(view.seen.size());
}

// Tiles outside the dropped group that the drop's colours reach along links; a tile under a block
// does not count, whatever colour it is given.
std::vector<bool> Reached(const StepBoard& board, const StepState& before, const StepState& after,
                          const int tileGroup) {
    std::vector<bool> reached(static_cast<size_t>(board.TileCount()), false);
    for (int link = 0; link < board.LinkCount(); ++link) {
        if (before.linkDone[static_cast<size_t>(link)] == 0 && after.linkDone[static_cast<size_t>(link)] != 0) {
            for (const int tile : board.LinkTiles(link)) {
                reached[static_cast<size_t>(tile)] = board.TileGroupOfTile(tile) != tileGroup &&
                                                     before.blockColor[static_cast<size_t>(tile)] == ColorType::NONE;
            }
        }
    }
    return reached;
}

int Score(const StepBoard& board, const StepState& state, const AutoplayView& view, const AutoplayMove& move,
          const BlockGroupData& group) {
    StepState after = state;
    const DropOutcome outcome = board.Drop(after, move.tileGroup, group, move.placement);
    int score = 0;
    const int first = board.FirstTileOf(move.tileGroup);
    for (int tile = first; tile < first + board.TileGroupTileCount(move.tileGroup); ++tile) {
        score += state.forcedColor[static_cast<size_t>(tile)] != ColorType::NONE ? 40 : 0;  // filled while it can be
    }
    score += outcome.completedLinkGroup ? 300 : 0;
    const std::vector<bool> reached = Reached(board, state, after, move.tileGroup);
    for (int other = 0; other < board.TileGroupCount(); ++other) {
        if (other == move.tileGroup || state.tileGroups[static_cast<size_t>(other)] != TileGroupState::OPEN) {
            continue;
        }
        const int otherFirst = board.FirstTileOf(other);
        bool touched = false;
        for (int tile = otherFirst; tile < otherFirst + board.TileGroupTileCount(other); ++tile) {
            touched = touched || reached[static_cast<size_t>(tile)];
        }
        if (!touched) {
            continue;
        }
        if (IsDead(board, after, other)) {
            score += kAutoplayDooms;
            continue;
        }
        bool servedByTop = false;
        for (int column = 0; column < kDeckColumns && !servedByTop; ++column) {
            const std::optional<BlockGroupData>& top = view.tops[static_cast<size_t>(column)];
            servedByTop = column != move.column && top && FirstFit(board, state, after, other, *top) != nullptr;
        }
        if (servedByTop) {
            score += 10;
            continue;
        }
        const float before = SeenFit(board, state, state, other, view);
        score -= static_cast<int>((before - SeenFit(board, state, after, other, view)) * 200.0f);
    }
    return score;
}

bool IsBarred(const AutoplayView& view, const int column, const int tileGroup) {
    return std::find(view.barred.begin(), view.barred.end(), std::make_pair(column, tileGroup)) != view.barred.end();
}

}  // namespace

AutoplayChoice ChooseAutoplayMove(const StepBoard& board, const StepState& state, const AutoplayView& view) {
    AutoplayChoice choice;
    for (int column = 0; column < kDeckColumns; ++column) {
        const std::optional<BlockGroupData>& top = view.tops[static_cast<size_t>(column)];
        if (!top) {
            continue;
        }
        for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
            const Placement* placement =
                IsBarred(view, column, tileGroup) ? nullptr : FirstFit(board, state, state, tileGroup, *top);
            if (placement == nullptr) {
                continue;
            }
            const AutoplayMove move{column, tileGroup, *placement};
            const int score = Score(board, state, view, move, *top);
            if (choice.best.empty() || score > choice.score) {
                choice.score = score;
                choice.best.clear();
            }
            if (score == choice.score) {
                choice.best.push_back(move);
            }
        }
    }
    if (choice.best.empty()) {
        return choice;
    }
    // Every drop would leave a tile group that nothing can fill: more groups from the box are
    // worth a tap. So is a drop that forces a colour few dealt groups had, while the box still
    // holds plenty.
    const bool dooms = choice.score <= kAutoplayDooms / 2;
    const bool risky = choice.score < kRiskyDrop && view.queueLeft >= kPlentyLeft;
    choice.tapFirst = view.canTap && (dooms || risky);
    return choice;
}

AutoplayDecision DecideAutoplay(const Level& level, const LevelState& state, const std::function<int(int)>& pickBelow) {
    AutoplayDecision decision;
    if (level.IsWon(state)) {
        return decision;
    }
    const AutoplayView view = ViewOf(level, state);
    const AutoplayChoice choice = ChooseAutoplayMove(level.Step(state.step), state.board, view);
    if (choice.tapFirst || (choice.best.empty() && view.canTap)) {
        decision.kind = AutoplayDecision::Kind::TAP;
    } else if (!choice.best.empty()) {
        decision.kind = AutoplayDecision::Kind::DROP;
        decision.move = choice.best[static_cast<size_t>(pickBelow(static_cast<int>(choice.best.size())))];
    }
    return decision;
}

AutoplayView ViewOf(const Level& level, const LevelState& state) {
    AutoplayView view;
    const int queue = static_cast<int>(level.Queue().size());
    for (int column = 0; column < kDeckColumns; ++column) {
        const int top = state.deck.Top(column);
        if (top >= 0) {
            view.tops[static_cast<size_t>(column)] = level.Queue()[static_cast<size_t>(top)];
        }
    }
    const int dealt = state.deck.isUsedUp ? queue : std::min(state.deck.nextIndex, queue);
    view.seen.assign(level.Queue().begin(), level.Queue().begin() + dealt);
    view.queueLeft = queue - dealt;
    view.canTap = level.CanDeal(state);
    return view;
}

}  // namespace huelink::rules
