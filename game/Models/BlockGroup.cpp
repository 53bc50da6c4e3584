/*
 * Builds a block group by moving in the shared pointer to its colours.
 */
#include "Models/BlockGroup.h"

namespace huelink {

BlockGroup::BlockGroup(const OrientationType orientationT, std::shared_ptr<std::vector<ColorType>> colorsT)
    : orientationType(orientationT), colorTypes(std::move(colorsT)) {}

}  // namespace huelink
