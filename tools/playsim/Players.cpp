/*
 * Maps each player kind to its name and to a new player object, and holds the random player
 * itself. The caller owns the object MakePlayer returns; since a player may keep memory between
 * moves, each game needs a fresh one.
 */
#include "Players.h"

#include "BotPlayer.h"
#include "CarefulPlayer.h"
#include "DiggerPlayer.h"
#include "TidyPlayer.h"

namespace playsim {

namespace {

class RandomPlayer : public Player {
public:
    // Any drop that fits, with equal chance; a tap on the box only when nothing fits.
    std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                            Random& random) override {
        const std::vector<layoutcheck::Move> drops = ValidDrops(level, state);
        if (!drops.empty()) {
            // Each placement is its own entry, so a tile group that takes the top in two ways is
            // twice as likely as one that takes it in one.
            return drops[static_cast<size_t>(random.Below(static_cast<int>(drops.size())))];
        }
        if (level.CanDeal(state)) {
            return layoutcheck::Move{layoutcheck::MoveKind::DEAL, 0, 0, {}};
        }
        return std::nullopt;
    }
};

}  // namespace

const char* PlayerName(const PlayerKind kind) {
    switch (kind) {
    case PlayerKind::RANDOM: return "random";
    case PlayerKind::CAREFUL: return "careful";
    case PlayerKind::BOT: return "bot";
    case PlayerKind::TIDY: return "tidy";
    case PlayerKind::DIGGER: return "digger";
    }
    // Reached only by a value outside the enumerators; a new kind needs a case here and in
    // MakePlayer, which returns null for such values.
    return "";
}

std::unique_ptr<Player> MakePlayer(const PlayerKind kind) {
    switch (kind) {
    case PlayerKind::RANDOM: return std::make_unique<RandomPlayer>();
    case PlayerKind::CAREFUL: return std::make_unique<CarefulPlayer>();
    case PlayerKind::BOT: return std::make_unique<BotPlayer>();
    case PlayerKind::TIDY: return std::make_unique<TidyPlayer>();
    case PlayerKind::DIGGER: return std::make_unique<DiggerPlayer>();
    }
    return nullptr;
}

bool HasDeadTileGroup(const rules::StepBoard& board, const rules::StepState& state) {
    return DeadTileGroups(board, state) > 0;
}

}  // namespace playsim
