/*
 * Ranks every valid drop by a tuple, keeps the ones tied for best and picks one of them at random,
 * or deals when there is no drop or the best one does damage.
 */
#include "TidyPlayer.h"

#include <tuple>

namespace playsim {

using layoutcheck::Move;
using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;

namespace {

// The preferences in the order this player weighs them; a larger tuple is a better drop.
std::tuple<int, int, int, int, int> Preference(const DropLook& look) {
    // Counts to keep low are negated. An earlier field outweighs all later ones: a drop with
    // newDead 1 loses to one with 0, even if it clears the step.
    return {-look.newDead, look.clearsStep ? 1 : 0, look.outcome.completedLinkGroup ? 1 : 0, look.forcedFilled,
            -look.newlyForced};
}

}  // namespace

std::optional<Move> TidyPlayer::Choose(const Level& level, const LevelState& state, Random& random) {
    const Move deal{MoveKind::DEAL, 0, 0, {}};
    const std::vector<Move> drops = ValidDrops(level, state);
    std::vector<const Move*> best;
    std::tuple<int, int, int, int, int> bestPreference;
    bool ruins = false;
    for (const Move& drop : drops) {
        const DropLook look = LookAt(level, state, drop);
        const auto preference = Preference(look);
        if (best.empty() || preference > bestPreference) {
            bestPreference = preference;
            ruins = look.newDead > 0;
            best.clear();
        }
        if (preference == bestPreference) {
            best.push_back(&drop);
        }
    }
    // Tied drops share newDead, so the flag speaks for all of them. When no deal is possible, a
    // ruinous drop is still played.
    if ((best.empty() || ruins) && level.CanDeal(state)) {
        return deal;
    }
    if (best.empty()) {
        return std::nullopt;
    }
    return *best[static_cast<size_t>(random.Below(static_cast<int>(best.size())))];
}

}  // namespace playsim
