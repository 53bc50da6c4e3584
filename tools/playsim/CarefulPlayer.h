#pragma once

#include "Players.h"

namespace playsim {

using namespace huelink;

// Weighs every drop with one score (see PlayerKind::CAREFUL).
class CarefulPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                            Random& random) override;
};

}  // namespace playsim
