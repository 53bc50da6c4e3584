#pragma once

#include "GroupNotation.h"
#include "Rules/Layout.h"

#include <string>
#include <vector>

namespace playsim {

using namespace huelink;

// Colour traps: a link passes the colour that one of its tiles takes to the tile at its other
// end, which then accepts only that colour. When one end can take a colour (some group of the
// queue brings it there) that no group of the queue can bring onto the other end, a single drop
// makes the level unwinnable. One text per trap, naming the step, the link and the colour.
std::vector<std::string> FindColourTraps(const std::vector<rules::StepLayout>& steps,
                                         const std::vector<rules::BlockGroupData>& queue);

}  // namespace playsim
