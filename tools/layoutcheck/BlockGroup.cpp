/*
 * Converts block groups between their four-character words and BlockGroupData, and splits a queue
 * text into such words. ParseQueue hands each word to ParseBlockGroup, which accepts exactly one
 * orientation letter and three colour letters; a failure travels up as nullopt and becomes the
 * error text of the queue.
 */
#include "BlockGroup.h"

namespace layoutcheck {

namespace {

// Purple has P, so pink is K. The signs for NONE and HIDDEN are not accepted, as a group to deal
// needs real colours.
std::optional<ColorType> ColorFromLetter(const char letter) {
    switch (letter) {
    case 'R': return ColorType::RED;
    case 'G': return ColorType::GREEN;
    case 'Y': return ColorType::YELLOW;
    case 'P': return ColorType::PURPLE;
    case 'B': return ColorType::BLUE;
    case 'K': return ColorType::PINK;
    case 'O': return ColorType::ORANGE;
    default: return std::nullopt;
    }
}

} // namespace

std::optional<BlockGroupData> ParseBlockGroup(const std::string_view word) {
    if (word.size() != 4) {
        return std::nullopt;
    }
    BlockGroupData group;
    if (word[0] == 'r') {
        group.orientation = OrientationType::ROW;
    } else if (word[0] == 'c') {
        group.orientation = OrientationType::COLUMN;
    } else {
        return std::nullopt;
    }
    // "rBRG" gives ROW with BLUE, RED, GREEN: letter i + 1 goes to colour i, after the orientation
    // letter.
    for (int i = 0; i < 3; ++i) {
        const std::optional<ColorType> color = ColorFromLetter(word[static_cast<size_t>(i) + 1]);
        if (!color) {
            return std::nullopt;
        }
        group.colors[static_cast<size_t>(i)] = *color;
    }
    return group;
}

// Reverses ParseBlockGroup for real colours. A default group comes out as "r---", which the parser
// refuses.
std::string BlockGroupNotation(const BlockGroupData& group) {
    std::string text;
    text += group.orientation == OrientationType::ROW ? 'r' : 'c';
    for (const ColorType color : group.colors) {
        text += ColorLetter(color);
    }
    return text;
}

QueueParse ParseQueue(const std::string_view text) {
    QueueParse result;
    size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] == ' ') {
            ++pos;
            continue;
        }
        // Only the space separates words; the last one ends at the end of the text.
        size_t end = text.find(' ', pos);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        const std::string_view word = text.substr(pos, end - pos);
        const std::optional<BlockGroupData> group = ParseBlockGroup(word);
        if (!group) {
            // The position counts groups from 0, not characters: "rBRG xx" reports position 1. The
            // groups read before the bad word stay in the result.
            result.error = "bad block group '" + std::string(word) + "' at position " +
                           std::to_string(result.groups.size());
            return result;
        }
        result.groups.push_back(*group);
        pos = end;
    }
    return result;
}

} // namespace layoutcheck
