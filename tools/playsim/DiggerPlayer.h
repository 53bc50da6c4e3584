#pragma once

#include "Players.h"

namespace playsim {

// Plays only clean drops at once and taps the box for better ones (see PlayerKind::DIGGER).
class DiggerPlayer : public Player {
public:
    std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                            Random& random) override;

private:
    int _tapsInARow = 0;  // taps for something better since the last drop
};

}  // namespace playsim
