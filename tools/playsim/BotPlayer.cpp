/*
 * Asks the rules model for the autoplay decision and translates it into a solver move.
 */
#include "BotPlayer.h"

#include "Rules/AutoplayPlanner.h"

namespace playsim {

using namespace huelink;

using layoutcheck::Move;
using layoutcheck::MoveKind;

std::optional<Move> BotPlayer::Choose(const rules::Level& level, const rules::LevelState& state, Random& random) {
    // The bot's random choices draw from the caller's generator, so they share one sequence with
    // the rest of the game.
    const rules::AutoplayDecision decision =
        rules::DecideAutoplay(level, state, [&random](const int count) { return random.Below(count); });
    switch (decision.kind) {
    case rules::AutoplayDecision::Kind::DROP:
        return Move{MoveKind::DROP, decision.move.column, decision.move.tileGroup, decision.move.placement};
    // A deal has no target, so its other fields are zero.
    case rules::AutoplayDecision::Kind::TAP: return Move{MoveKind::DEAL, 0, 0, {}};
    case rules::AutoplayDecision::Kind::NONE: break;
    }
    return std::nullopt;
}

}  // namespace playsim
