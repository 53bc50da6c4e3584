#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Models/ColorType.h"
#include "Models/OrientationType.h"

namespace layoutcheck {

// The game's colour and orientation types, so that generated content can use them.
using ::ColorType;
using ::OrientationType;

// The name of `color` in reports: "RED".
const char* ColorName(ColorType color);

// One block group of a queue: its orientation and the colours of its three blocks in order.
struct BlockGroupData {
    OrientationType orientation = OrientationType::ROW;
    std::array<ColorType, 3> colors{ColorType::NONE, ColorType::NONE, ColorType::NONE};
};

// A group in the game's notation (see the game's BlockGroupNotation): "rBRG".
std::optional<BlockGroupData> ParseBlockGroup(std::string_view word);
std::string BlockGroupNotation(const BlockGroupData& group);

struct QueueParse {
    std::vector<BlockGroupData> groups;
    std::string error;  // empty when every word was read
};

// A queue of groups separated by blanks, first dealt first.
QueueParse ParseQueue(std::string_view text);

}  // namespace layoutcheck
