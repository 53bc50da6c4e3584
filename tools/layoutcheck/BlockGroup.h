#pragma once

#include "ColorType.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace layoutcheck {

// One block group of a queue: its orientation and the colours of its three blocks in order.
struct BlockGroupData {
    OrientationType orientation = OrientationType::ROW;
    std::array<ColorType, 3> colors{ColorType::NONE, ColorType::NONE, ColorType::NONE};
};

// "rBRG": r or c for ROW or COLUMN, then the three colours as R, G, Y, B, O, P or K.
std::optional<BlockGroupData> ParseBlockGroup(std::string_view word);
std::string BlockGroupNotation(const BlockGroupData& group);

struct QueueParse {
    std::vector<BlockGroupData> groups;
    std::string error; // empty when every word was read
};

// A queue of groups separated by blanks, first dealt first.
QueueParse ParseQueue(std::string_view text);

} // namespace layoutcheck
