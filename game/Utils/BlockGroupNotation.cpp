/*
 * Converts between the letter notation and BlockGroup objects. Text is checked as a whole by the
 * header's constexpr validators before anything is built, so a bad queue throws and yields no
 * partial list.
 */
#include "Utils/BlockGroupNotation.h"

#include <stdexcept>

namespace huelink {

namespace {

// The accepted letters match IsColorLetter, so the throw isn't reached through Parse. A new colour
// letter has to go into IsColorLetter, here and into LetterOf.
ColorType ColorOf(const char letter) {
    switch (letter) {
    case 'R': return ColorType::RED;
    case 'G': return ColorType::GREEN;
    case 'Y': return ColorType::YELLOW;
    case 'B': return ColorType::BLUE;
    case 'O': return ColorType::ORANGE;
    default: throw std::invalid_argument(std::string("not a colour letter: ") + letter);
    }
}

char LetterOf(const ColorType color) {
    switch (color) {
    case ColorType::RED: return 'R';
    case ColorType::GREEN: return 'G';
    case ColorType::YELLOW: return 'Y';
    case ColorType::BLUE: return 'B';
    case ColorType::ORANGE: return 'O';
    default: return '?';
    }
}

}  // namespace

std::shared_ptr<BlockGroup> BlockGroupNotation::Parse(const std::string_view code) {
    if (!IsValidGroup(code)) {
        throw std::invalid_argument("not a block group: " + std::string(code));
    }
    const OrientationType orientation = code[0] == 'r' ? OrientationType::ROW : OrientationType::COLUMN;
    auto colors = std::make_shared<std::vector<ColorType>>();
    for (std::size_t i = 1; i < code.size(); ++i) {
        colors->push_back(ColorOf(code[i]));
    }
    return std::make_shared<BlockGroup>(orientation, colors);
}

std::shared_ptr<BlockGroupList> BlockGroupNotation::ParseQueue(const std::string_view queue) {
    // An empty queue also counts as -1 and throws.
    if (CountGroups(queue) < 0) {
        throw std::invalid_argument("not a queue of block groups: " + std::string(queue));
    }
    auto groups = std::make_shared<BlockGroupList>();
    // Each step skips four letters and a blank: 24 characters give starts 0, 5, 10, 15 and 20, and
    // 25 ends the loop.
    for (std::size_t start = 0; start < queue.size(); start += groupLength + 1) {
        groups->push_back(Parse(queue.substr(start, groupLength)));
    }
    return groups;
}

std::string BlockGroupNotation::Format(const BlockGroup& group) {
    std::string code(1, group.orientationType == OrientationType::ROW ? 'r' : 'c');
    // A group with a null colour list is written as its orientation letter alone.
    if (group.colorTypes) {
        for (const ColorType color : *group.colorTypes) {
            code += LetterOf(color);
        }
    }
    return code;
}

}  // namespace huelink
