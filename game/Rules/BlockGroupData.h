#pragma once

#include <array>

#include "Models/ColorType.h"
#include "Models/OrientationType.h"

namespace huelink::rules {

// One block group of a queue: its orientation and the colours of its three blocks in order.
struct BlockGroupData {
    OrientationType orientation = OrientationType::ROW;
    std::array<ColorType, 3> colors{ColorType::NONE, ColorType::NONE, ColorType::NONE};

    bool operator==(const BlockGroupData&) const = default;
};

}  // namespace huelink::rules
