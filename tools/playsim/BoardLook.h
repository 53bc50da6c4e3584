#pragma once

#include "Rules/Level.h"
#include "Solver.h"

#include <vector>

namespace playsim {

using namespace huelink;

// What a player sees of the board and of one drop before making it. Shared by the careful
// styles, each of which weighs these facts its own way.

// Every drop the deck's tops can make on the board as it stands.
std::vector<layoutcheck::Move> ValidDrops(const rules::Level& level, const rules::LevelState& state);

// Open tile groups with two tiles forced to one colour: no block group (three different
// colours) can ever fill them.
int DeadTileGroups(const rules::StepBoard& board, const rules::StepState& state);

// Whether the top of some column other than `skip` could go on the tile group now.
bool ServedByTop(const rules::Level& level, const rules::LevelState& state, const rules::StepState& board,
                 int tileGroup, int skip);

// Whether the group can go on the tile group in some placement, with the colours forced on it.
bool Fits(const rules::StepBoard& step, const rules::StepState& board, int tileGroup,
          const rules::BlockGroupData& group);

// One drop and what it does to the board.
struct DropLook {
    layoutcheck::Move move;
    rules::StepState after;
    rules::DropOutcome outcome;
    bool clearsStep = false;
    int newDead = 0;                // open tile groups it leaves unfillable
    int forcedFilled = 0;           // tiles with a forced colour that it fills
    int newlyForced = 0;            // tiles of open groups that get a colour they did not have
    std::vector<int> forcedGroups;  // the open groups those tiles belong to
};

DropLook LookAt(const rules::Level& level, const rules::LevelState& state, const layoutcheck::Move& move);

}  // namespace playsim
