#pragma once

#include <string_view>

#include "Utils/DesignPass.h"

namespace huelink {

// One variant of a loop level's design: its number of steps and its queue of
// block groups in deal order, written as BlockGroupNotation.
struct LevelDesign {
    int loopLevel;
    DesignPass pass;
    int layoutFolder;  // folder of the board's step layouts
    int steps;
    int groupCount;
    std::string_view queue;
};

}  // namespace huelink
