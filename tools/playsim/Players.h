#pragma once

#include "Random.h"

#include "Rules/Level.h"
#include "Solver.h"

#include <optional>
#include <vector>

namespace playsim {

enum class PlayerKind { RANDOM, CAREFUL };

// Every drop the deck's tops can make on the board as it stands.
std::vector<layoutcheck::Move> ValidDrops(const rules::Level& level, const rules::LevelState& state);

// An open tile group with two tiles forced to one colour: no block group (three different
// colours) can ever fill it.
bool HasDeadTileGroup(const rules::StepBoard& board, const rules::StepState& state);

// The player's next move, or none when it cannot move (no drop fits and the box is used up).
//
// RANDOM picks any valid drop with equal chance and taps the box only when no drop fits.
// CAREFUL sees what a player sees: the board and the three tops of the deck, and it remembers
// the groups dealt so far (each was a top once); never the groups still in the box. It never
// makes a drop that leaves a tile group that can no longer be filled while a tap on the box can
// bring something else, and among the other drops it prefers those that clear link groups, fill
// tiles whose colours are forced, and force colours that a visible top can take or that the
// groups dealt so far often had.
std::optional<layoutcheck::Move> ChooseMove(PlayerKind kind, const rules::Level& level, const rules::LevelState& state,
                                            Random& random);

}  // namespace playsim
