#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Models/ColorType.h"
#include "Models/OrientationType.h"
#include "Rules/BlockGroupData.h"

namespace layoutcheck {

using namespace huelink;

// The game's colour and orientation types, so that generated content can use them.
using huelink::ColorType;
using huelink::OrientationType;

// The name of `color` in reports: "RED".
const char* ColorName(ColorType color);

// A group in the game's notation (see the game's BlockGroupNotation): "rBRG".
std::optional<rules::BlockGroupData> ParseBlockGroup(std::string_view word);
std::string BlockGroupNotation(const rules::BlockGroupData& group);

struct QueueParse {
    std::vector<rules::BlockGroupData> groups;
    std::string error;  // empty when every word was read
};

// A queue of groups separated by blanks, first dealt first.
QueueParse ParseQueue(std::string_view text);

}  // namespace layoutcheck
