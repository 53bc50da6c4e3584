#pragma once

#include "Players.h"

namespace playsim {

using namespace huelink;

// The game's own autoplay bot, through the rules model (see PlayerKind::BOT).
class BotPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                            Random& random) override;
};

}  // namespace playsim
