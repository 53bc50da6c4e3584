#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Models/BlockGroup.h"

namespace huelink {

// Block groups written as four letters: the orientation ('r' row, 'c'
// column), then three different colours in block order (R red, G green,
// Y yellow, B blue, O orange). "rBRG" is a row of blue, red, green. A queue
// is a list of groups separated by single blanks.
class BlockGroupNotation {
public:
    BlockGroupNotation() = delete;

    static constexpr int groupLength = 4;

    static constexpr bool IsColorLetter(const char letter) {
        return letter == 'R' || letter == 'G' || letter == 'Y' || letter == 'B' || letter == 'O';
    }

    static constexpr bool IsValidGroup(const std::string_view code) {
        return code.size() == groupLength && (code[0] == 'r' || code[0] == 'c') && IsColorLetter(code[1]) &&
               IsColorLetter(code[2]) && IsColorLetter(code[3]) && code[1] != code[2] && code[1] != code[3] &&
               code[2] != code[3];
    }

    // The number of groups of a well-formed queue; -1 for any fault.
    static constexpr int CountGroups(const std::string_view queue) {
        int count = 0;
        std::size_t start = 0;
        while (start < queue.size()) {
            if (!IsValidGroup(queue.substr(start, groupLength))) {
                return -1;
            }
            ++count;
            start += groupLength;
            if (start == queue.size()) {
                return count;
            }
            if (queue[start] != ' ') {
                return -1;
            }
            ++start;
        }
        return -1;  // empty, or a blank at the end
    }

    // A new group, with a colour list of its own. `code` must be valid.
    static std::shared_ptr<BlockGroup> Parse(std::string_view code);

    // New groups of a well-formed queue, in order.
    static std::shared_ptr<BlockGroupList> ParseQueue(std::string_view queue);

    // The four letters of `group`; a colour without a letter shows as '?'.
    static std::string Format(const BlockGroup& group);
};

}  // namespace huelink
