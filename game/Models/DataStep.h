#pragma once

#include <memory>
#include <vector>

#include "Models/BlockGroup.h"

namespace huelink {

// One step of a level design. Shared, never copied.
class DataStep {
public:
    DataStep(int i, std::shared_ptr<BlockGroupList> blockG);

    DataStep(const DataStep&) = delete;
    DataStep& operator=(const DataStep&) = delete;

    int index;                                    // position in the level, from 1
    std::shared_ptr<BlockGroupList> blockGroups;  // the first step holds the whole queue, in deal order
};

using DataStepList = std::vector<std::shared_ptr<DataStep>>;

}  // namespace huelink
