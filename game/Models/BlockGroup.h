#pragma once

#include <memory>
#include <vector>

#include "Models/ColorType.h"
#include "Models/OrientationType.h"

namespace huelink {

// A block group of a queue, as data. Shared, never copied: whoever holds it
// sees the same colour list.
class BlockGroup {
public:
    BlockGroup(OrientationType orientationT, std::shared_ptr<std::vector<ColorType>> colorsT);

    BlockGroup(const BlockGroup&) = delete;
    BlockGroup& operator=(const BlockGroup&) = delete;

    OrientationType orientationType;
    std::shared_ptr<std::vector<ColorType>> colorTypes;  // one colour per block, in block order
};

using BlockGroupList = std::vector<std::shared_ptr<BlockGroup>>;

}  // namespace huelink
