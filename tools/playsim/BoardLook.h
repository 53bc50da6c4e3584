#pragma once

#include "Level.h"
#include "Solver.h"

#include <vector>

namespace playsim {

// What a player sees of the board and of one drop before making it. Shared by the careful
// styles, each of which weighs these facts its own way.

// Every drop the deck's tops can make on the board as it stands.
std::vector<layoutcheck::Move> ValidDrops(const layoutcheck::Level& level, const layoutcheck::LevelState& state);

// Open tile groups with two tiles forced to one colour: no block group (three different
// colours) can ever fill them.
int DeadTileGroups(const layoutcheck::StepBoard& board, const layoutcheck::StepState& state);

// Whether the top of some column other than `skip` could go on the tile group now.
bool ServedByTop(const layoutcheck::Level& level, const layoutcheck::LevelState& state,
                 const layoutcheck::StepState& board, int tileGroup, int skip);

// Whether the group can go on the tile group in some placement, with the colours forced on it.
bool Fits(const layoutcheck::StepBoard& step, const layoutcheck::StepState& board, int tileGroup,
          const layoutcheck::BlockGroupData& group);

// One drop and what it does to the board.
struct DropLook {
    layoutcheck::Move move;
    layoutcheck::StepState after;
    layoutcheck::DropOutcome outcome;
    bool clearsStep = false;
    int newDead = 0;         // open tile groups it leaves unfillable
    int forcedFilled = 0;    // tiles with a forced colour that it fills
    int newlyForced = 0;     // tiles of open groups that get a colour they did not have
    std::vector<int> forcedGroups;  // the open groups those tiles belong to
};

DropLook LookAt(const layoutcheck::Level& level, const layoutcheck::LevelState& state, const layoutcheck::Move& move);

}  // namespace playsim
