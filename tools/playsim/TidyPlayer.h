#pragma once

#include "Players.h"

namespace playsim {

// Decides in a fixed order of preferences, one at a time (see PlayerKind::TIDY).
class TidyPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const layoutcheck::Level& level, const layoutcheck::LevelState& state,
                                            Random& random) override;
};

}  // namespace playsim
