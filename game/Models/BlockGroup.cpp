#include "Models/BlockGroup.h"

BlockGroup::BlockGroup(const OrientationType orientationT, std::shared_ptr<std::vector<ColorType>> colorsT)
    : orientationType(orientationT), colorTypes(std::move(colorsT)) {}
