/*
 * Pins down the text notation for block groups: which queues are accepted, how many groups they
 * hold, and that formatting reverses parsing. Counting and parsing are checked on the same
 * strings, so the two cannot disagree about what is well-formed. A group is one orientation letter
 * and three different colour letters, with exactly one blank between groups.
 */
#include <gtest/gtest.h>

#include "Utils/BlockGroupNotation.h"

using namespace huelink;

namespace {

struct QueueCase {
    const char* queue;
    int count;  // -1: not well-formed
};

class QueueNotation : public testing::TestWithParam<QueueCase> {};

// A count of -1 must go with a throw from ParseQueue, and any other count with a parsed list of
// that size. For "rBRG cOYG rBRG" both give 3, which also shows that a repeated group is allowed.
TEST_P(QueueNotation, CountsOnlyWellFormedQueues) {
    EXPECT_EQ(BlockGroupNotation::CountGroups(GetParam().queue), GetParam().count) << '"' << GetParam().queue << '"';
    if (GetParam().count < 0) {
        EXPECT_THROW(BlockGroupNotation::ParseQueue(GetParam().queue), std::invalid_argument);
    } else {
        EXPECT_EQ(static_cast<int>(BlockGroupNotation::ParseQueue(GetParam().queue)->size()), GetParam().count);
    }
}

// The last row has its colours in lower case: case separates the orientation letter from the
// colours.
INSTANTIATE_TEST_SUITE_P(Queues, QueueNotation,
                         testing::Values(QueueCase{"rBRG", 1}, QueueCase{"rBRG cOYG rBRG", 3},
                                         QueueCase{"", -1},            // no group
                                         QueueCase{"rBRG ", -1},       // blank at the end
                                         QueueCase{" rBRG", -1},       // blank at the start
                                         QueueCase{"rBRG  rBRG", -1},  // two blanks
                                         QueueCase{"rBRGrBRG", -1},    // no blank
                                         QueueCase{"rBR", -1},         // two colours
                                         QueueCase{"rBRGY", -1},       // four colours
                                         QueueCase{"rBRR", -1},        // a colour twice
                                         QueueCase{"xBRG", -1},        // no orientation
                                         QueueCase{"RBRG", -1},        // orientation in upper case
                                         QueueCase{"rPRG", -1},        // purple is not in the table
                                         QueueCase{"rbrg", -1}));

// This compiles only while CountGroups stays usable in constant expressions.
static_assert(BlockGroupNotation::CountGroups("rBRG cYOB") == 2, "notation is checked when the program is built");

TEST(BlockGroupNotation, FormatWritesWhatParseRead) {
    for (const char* code : {"rBRG", "cOYG", "rYBO", "cRGB"}) {
        EXPECT_EQ(BlockGroupNotation::Format(*BlockGroupNotation::Parse(code)), code);
    }
    // Built directly rather than parsed: Format writes a hidden colour as '?' and does not insist
    // on three colours.
    const BlockGroup hidden(OrientationType::COLUMN, std::make_shared<std::vector<ColorType>>(
                                                         std::vector<ColorType>{ColorType::HIDDEN, ColorType::RED}));
    EXPECT_EQ(BlockGroupNotation::Format(hidden), "c?R");
}

}  // namespace
