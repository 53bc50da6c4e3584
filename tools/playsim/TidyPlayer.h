#pragma once

#include "Players.h"

namespace playsim {

// Decides in a fixed order of preferences, one at a time (see PlayerKind::TIDY).
class TidyPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                            Random& random) override;
};

}  // namespace playsim
