/*
 * Sorts the valid drops into clean ones and the rest, keeps the equally best of each kind, and
 * picks among the clean ones at random. Without a clean drop it may tap the box before it falls
 * back on the others. The count of such taps lives in the player between calls, so one object
 * should serve one game.
 */
#include "DiggerPlayer.h"

#include <tuple>

namespace playsim {

using layoutcheck::Move;
using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;

namespace {

constexpr int kMostTapsInARow = 2;

// Open groups that the drop colours so that no other top can take them now.
int Stranded(const Level& level, const LevelState& state, const DropLook& look) {
    int stranded = 0;
    for (const int group : look.forcedGroups) {
        stranded += ServedByTop(level, state, look.after, group, look.move.column) ? 0 : 1;
    }
    return stranded;
}

// Stranding groups is forgiven when the drop clears something or fills coloured tiles; ruining a
// group is not.
bool IsClean(const DropLook& look, const int stranded) {
    return look.newDead == 0 &&
           (look.clearsStep || look.outcome.completedLinkGroup || look.forcedFilled > 0 || stranded == 0);
}

// Whether the box still holds twice as many groups as there are tile groups left to fill.
bool PlentyInTheBox(const Level& level, const LevelState& state) {
    // With 30 groups in the queue and 14 dealt, 16 remain: plenty for 8 drops still to make, but
    // not for 9.
    const int inTheBox = static_cast<int>(level.Queue().size()) - state.deck.nextIndex;
    return inTheBox >= 2 * level.RemainingDrops(state);
}

}  // namespace

std::optional<Move> DiggerPlayer::Choose(const Level& level, const LevelState& state, Random& random) {
    const Move deal{MoveKind::DEAL, 0, 0, {}};
    // The best clean drop and, failing that, the drop that strands the fewest groups.
    std::vector<const Move*> clean;
    std::vector<const Move*> fallback;
    std::tuple<int, int, int, int> bestClean;
    std::tuple<int, int, int> bestFallback;
    bool ruins = false;
    const std::vector<Move> drops = ValidDrops(level, state);
    for (const Move& drop : drops) {
        const DropLook look = LookAt(level, state, drop);
        const int stranded = Stranded(level, state, look);
        if (IsClean(look, stranded)) {
            // Tuples compare from left to right, so a later entry matters only on a tie in those
            // before it. Costs are negated so that greater is better throughout.
            const std::tuple<int, int, int, int> preference{
                look.clearsStep ? 1 : 0, look.outcome.completedLinkGroup ? 1 : 0, look.forcedFilled, -look.newlyForced};
            if (clean.empty() || preference > bestClean) {
                bestClean = preference;
                clean.clear();
            }
            if (preference == bestClean) {
                clean.push_back(&drop);
            }
            continue;
        }
        const std::tuple<int, int, int> preference{-look.newDead, -stranded, -look.newlyForced};
        if (fallback.empty() || preference > bestFallback) {
            bestFallback = preference;
            // Drops that tie for best share the same newDead, so this one flag holds for the whole
            // fallback list.
            ruins = look.newDead > 0;
            fallback.clear();
        }
        if (preference == bestFallback) {
            fallback.push_back(&drop);
        }
    }
    const std::vector<const Move*>* chosen = &clean;
    if (clean.empty()) {
        const bool dig = _tapsInARow < kMostTapsInARow && PlentyInTheBox(level, state);
        // A tap is forced when nothing fits, and preferred without limit over ruining a group. The
        // limit of two taps and the stock in the box matter only when the fallback is merely not
        // clean.
        if (level.CanDeal(state) && (fallback.empty() || ruins || dig)) {
            _tapsInARow += fallback.empty() ? 0 : 1;
            return deal;
        }
        chosen = &fallback;
    }
    if (chosen->empty()) {
        return std::nullopt;
    }
    _tapsInARow = 0;
    // The candidates point into drops, so that vector must stay unchanged until the move is copied
    // out here.
    return **(chosen->begin() + random.Below(static_cast<int>(chosen->size())));
}

}  // namespace playsim
