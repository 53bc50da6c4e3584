/*
 * Converts between the game's written block groups and the plain BlockGroupData that the checker
 * works with. The game's own notation class does the reading and writing, so both sides agree on
 * the format; ParseQueue applies it word by word to a whole queue.
 */
#include "GroupNotation.h"

#include "Utils/BlockGroupNotation.h"

namespace layoutcheck {

using namespace huelink;

const char* ColorName(const ColorType color) {
    switch (color) {
    case ColorType::RED: return "RED";
    case ColorType::GREEN: return "GREEN";
    case ColorType::YELLOW: return "YELLOW";
    case ColorType::PURPLE: return "PURPLE";
    case ColorType::BLUE: return "BLUE";
    case ColorType::PINK: return "PINK";
    case ColorType::ORANGE: return "ORANGE";
    case ColorType::NONE: return "NONE";
    case ColorType::HIDDEN: return "HIDDEN";
    }
    // Reached only by a value that no case names.
    return "?";
}

std::optional<rules::BlockGroupData> ParseBlockGroup(const std::string_view word) {
    if (!huelink::BlockGroupNotation::IsValidGroup(word)) {
        return std::nullopt;
    }
    // The check above must come first: the result of Parse is used here as a valid pointer.
    const std::shared_ptr<BlockGroup> parsed = huelink::BlockGroupNotation::Parse(word);
    rules::BlockGroupData group;
    group.orientation = parsed->orientationType;
    for (size_t i = 0; i < group.colors.size(); ++i) {
        group.colors[i] = parsed->colorTypes->at(i);
    }
    return group;
}

std::string BlockGroupNotation(const rules::BlockGroupData& group) {
    const BlockGroup game(group.orientation,
                          std::make_shared<std::vector<ColorType>>(group.colors.begin(), group.colors.end()));
    return huelink::BlockGroupNotation::Format(game);
}

QueueParse ParseQueue(const std::string_view text) {
    QueueParse result;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(pos, end - pos);
        const std::optional<rules::BlockGroupData> group = ParseBlockGroup(word);
        if (!group) {
            // The position counts the groups already read, from 0: a bad second word is at
            // position 1. Groups before it stay in the result, so callers must look at `error`
            // first.
            result.error =
                "bad block group '" + std::string(word) + "' at position " + std::to_string(result.groups.size());
            return result;
        }
        result.groups.push_back(*group);
        pos = end;
    }
    return result;
}

}  // namespace layoutcheck
