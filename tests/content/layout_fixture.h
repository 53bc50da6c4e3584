#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Rules/BlockGroupData.h"
#include "Rules/Layout.h"
#include "Rules/StepBoard.h"
#include "tools/layoutcheck/GroupNotation.h"
#include "tools/layoutcheck/LayoutParser.h"

// Step layouts and queues written as the layout files write them, for the tests of the rules.
namespace layouttest {

using namespace huelink;

inline rules::StepLayout Parse(const std::string& text) {
    const layoutcheck::LayoutParse parse = layoutcheck::ParseLayout(text, "test");
    EXPECT_TRUE(parse.Ok()) << (parse.errors.empty() ? "" : parse.errors[0].Text());
    return parse.layout;
}

// One group in the game's notation: "rRGB".
inline rules::BlockGroupData Group(const std::string& word) { return layoutcheck::ParseBlockGroup(word).value(); }

inline std::vector<rules::BlockGroupData> Queue(const std::string& text) {
    const layoutcheck::QueueParse queue = layoutcheck::ParseQueue(text);
    EXPECT_TRUE(queue.error.empty()) << queue.error;
    return queue.groups;
}

// The flat index of the tile group of that name.
inline int GroupNamed(const rules::StepBoard& board, const std::string& name) {
    for (int group = 0; group < board.TileGroupCount(); ++group) {
        if (board.TileGroupName(group) == name) {
            return group;
        }
    }
    ADD_FAILURE() << "no tile group " << name;
    return 0;
}

}  // namespace layouttest
