#pragma once

#include "Players.h"

namespace playsim {

// Weighs every drop with one score (see PlayerKind::CAREFUL).
class CarefulPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const layoutcheck::Level& level, const layoutcheck::LevelState& state,
                                            Random& random) override;
};

}  // namespace playsim
