#pragma once

#include "BoardLook.h"
#include "Random.h"

#include "Rules/Level.h"
#include "Solver.h"

#include <array>
#include <memory>
#include <optional>

namespace playsim {

using namespace huelink;

// The simulated players. RANDOM plays any drop that fits; the others are careful styles, each
// a different person at the board. All of them see the board and the three tops of the deck,
// never the groups still in the box, and none buys a bonus box.
//
// CAREFUL remembers the groups dealt so far (each was a top once). It never makes a drop that
// leaves a tile group that can no longer be filled while a tap on the box can bring something
// else, and weighs the other drops together: clearing link groups, filling tiles whose colours
// are forced, forcing colours that a visible top can take or that the groups dealt so far
// often had.
//
// BOT is the game's own autoplay bot, its choices made by the rules model as the bot makes them
// in the game: it remembers the groups dealt so far and looks one move ahead, and it taps the box
// first when every drop would ruin a group, or when the best one forces a colour that few of
// the groups dealt so far had while the box still holds plenty.
//
// TIDY remembers nothing and decides in a fixed order of preferences, one at a time: never a
// drop that ruins a group, then a drop that clears something, then the one that fills the most
// coloured tiles ("fill the rigid groups first"), then the one that colours the fewest new
// tiles.
//
// DIGGER remembers nothing and plays a drop at once only when it looks clean: it clears
// something, fills coloured tiles, or colours nothing that no other top can take. Otherwise it
// taps the box for something better, up to twice in a row while the box holds twice as many
// groups as there are tile groups left to fill, before it settles for the drop that strands the
// fewest groups.
enum class PlayerKind { RANDOM, CAREFUL, BOT, TIDY, DIGGER };

constexpr std::array<PlayerKind, 5> kAllPlayers{PlayerKind::RANDOM, PlayerKind::CAREFUL, PlayerKind::BOT,
                                                PlayerKind::TIDY, PlayerKind::DIGGER};
constexpr std::array<PlayerKind, 4> kCarefulStyles{PlayerKind::CAREFUL, PlayerKind::BOT, PlayerKind::TIDY,
                                                   PlayerKind::DIGGER};

// A short name for tables and messages: "careful".
const char* PlayerName(PlayerKind kind);

// One player through one game: it may remember what it has seen since the game began.
class Player {
public:
    virtual ~Player() = default;

    // The next move, or none when it cannot move (no drop fits and the box is used up).
    virtual std::optional<layoutcheck::Move> Choose(const rules::Level& level, const rules::LevelState& state,
                                                    Random& random) = 0;
};

std::unique_ptr<Player> MakePlayer(PlayerKind kind);

// An open tile group with two tiles forced to one colour: no block group (three different
// colours) can ever fill it.
bool HasDeadTileGroup(const rules::StepBoard& board, const rules::StepState& state);

}  // namespace playsim
