/*
 * Runs ParseLayout on short layout texts and checks the model it builds from a good one and the
 * errors it lists for broken ones. A good text must give link groups, tile groups and links that
 * refer to each other by position in the order written, which is why the checks go by index. For a
 * broken text the tests look at the error list in order and expect the file name given to the
 * parser in the message. Two more tests cover a missing file and the queue notation, where one
 * error string takes the place of the list.
 */
#include <gtest/gtest.h>

#include "Utils/BlockGroupNotation.h"
#include "tools/layoutcheck/GroupNotation.h"
#include "tools/layoutcheck/LayoutParser.h"

#include <string>

namespace layoutcheck {
namespace {

TEST(LayoutParser, ReadsTheModelInFileOrder) {
    const LayoutParse parse = ParseLayout(R"(# two link groups
linkgroup top unlocks below   # reveals 'below'
  group a row 3 at 0 0 reverse 0 2
  group b column 2 at 4 2 turned
  link a.2 b.1
  link b.0 a.0

linkgroup below hidden
  group c row 1 at 0 3
)",
                                          "Step0.txt");
    ASSERT_TRUE(parse.Ok()) << parse.errors[0].Text();
    const rules::StepLayout& layout = parse.layout;
    ASSERT_EQ(layout.linkGroups.size(), 2u);

    const rules::LayoutLinkGroup& top = layout.linkGroups[0];
    EXPECT_EQ(top.name, "top");
    EXPECT_FALSE(top.isHidden);
    // The text names 'below' before the line that defines it, so the parser has to accept a
    // forward reference. 'below' is the second link group, hence index 1.
    EXPECT_EQ(top.unlocks, std::vector<int>{1});
    ASSERT_EQ(top.tileGroups.size(), 2u);
    const rules::LayoutTileGroup& a = top.tileGroups[0];
    EXPECT_EQ(a.orientation, OrientationType::ROW);
    ASSERT_EQ(a.tiles.size(), 3u);
    // `reverse 0 2` marks just the tiles it names, so tile 1 between them keeps the flag off.
    EXPECT_TRUE(a.tiles[0].isReverseLink);
    EXPECT_FALSE(a.tiles[1].isReverseLink);
    EXPECT_TRUE(a.tiles[2].isReverseLink);
    const rules::LayoutTileGroup& b = top.tileGroups[1];
    EXPECT_EQ(b.orientation, OrientationType::COLUMN);
    EXPECT_TRUE(b.isTurned);
    // b is a column of 2 placed at 4 2, so it covers cells (4, 2) and (4, 3). `turned` leaves
    // those cells as they are and reverses the numbering: tile 0 sits at (4, 3).
    EXPECT_EQ(b.TileCell(0), (rules::Cell{4, 3}));
    EXPECT_EQ(b.TileCell(1), (rules::Cell{4, 2}));
    ASSERT_EQ(top.links.size(), 2u);
    // The ends of a link keep the order of the text: `a.2 b.1` becomes group 0 tile 2 and group 1
    // tile 1, while `b.0 a.0` starts from group 1.
    EXPECT_EQ(top.links[0].tileGroup1, 0);
    EXPECT_EQ(top.links[0].tile1, 2);
    EXPECT_EQ(top.links[0].tileGroup2, 1);
    EXPECT_EQ(top.links[0].tile2, 1);
    EXPECT_EQ(top.links[1].tileGroup1, 1);

    EXPECT_TRUE(layout.linkGroups[1].isHidden);
    EXPECT_TRUE(layout.linkGroups[1].unlocks.empty());
}

TEST(LayoutParser, BrokenSourcesNameTheFileAndLine) {
    struct Case {
        const char* source;
        // Counted from 1; 0 marks an error about the layout as a whole, such as a text without a
        // link group.
        int line;
        const char* message;  // part of the first error
    };
    // Only the first error is compared, so a source must make its own fault come first in the
    // list; others may follow. In the overlap case a covers cells 0 0 to 2 0 and the column b
    // covers 1 0 to 1 2, so they share cell 1 0 and the later group's line, 3, is blamed.
    const Case cases[] = {
        {"grop a row 3 at 0 0", 1, "unknown statement 'grop'"},
        {"group a row 3 at 0 0", 1, "group before any linkgroup"},
        {"link a.0 b.0", 1, "link before any linkgroup"},
        {"linkgroup", 1, "linkgroup needs a name"},
        {"linkgroup g shy", 1, "unexpected 'shy'"},
        {"linkgroup g unlocks", 1, "unlocks needs at least one"},
        {"linkgroup g\n  group a diagonal 3 at 0 0", 2, "orientation must be row or column"},
        {"linkgroup g\n  group a row 4 at 0 0", 2, "tile count must be 1, 2 or 3"},
        {"linkgroup g\n  group a row 0 at 0 0", 2, "tile count must be 1, 2 or 3"},
        {"linkgroup g\n  group a row 3 0 0", 2, "group needs"},
        {"linkgroup g\n  group a row 3 at x 0", 2, "position must be two whole numbers"},
        {"linkgroup g\n  group a row 3 at -1 0", 2, "position must be two whole numbers"},
        {"linkgroup g\n  group a row 3 at 0 0 reverse 3", 2, "reverse names tile 3"},
        {"linkgroup g\n  group a row 3 at 0 0 reverse", 2, "reverse needs at least one tile"},
        {"linkgroup g\n  group a row 3 at 0 0 upside", 2, "unexpected 'upside'"},
        {"linkgroup g\n  group a row 3 at 0 0\n  link a.0", 3, "link needs two tile references"},
        {"linkgroup g\n  group a row 3 at 0 0\n  link a.0 b.0", 3, "unknown tile group 'b'"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 0 2\n  link a.3 b.0", 4, "has no tile 3"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 0 2\n  link a b.0", 4, "must be GROUP.TILE"},
        {"linkgroup g\n  group a row 3 at 0 0\nlinkgroup h\n  group b row 3 at 0 2\n  link b.0 a.0", 5,
         "belongs to link group 'g'"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 0 2\n  link a.0 a.1", 4,
         "two tiles of the same tile group"},
        {"linkgroup g unlocks nowhere\n  group a row 3 at 0 0", 1, "unlocks unknown link group 'nowhere'"},
        {"linkgroup g unlocks g\n  group a row 3 at 0 0", 1, "unlocks itself"},
        {"linkgroup g\n  group a row 3 at 0 0\nlinkgroup h hidden\n  group b row 3 at 0 2", 3, "never opens"},
        {"linkgroup g\nlinkgroup h\n  group a row 3 at 0 0", 1, "has no tile group"},
        {"linkgroup g\n  group a row 3 at 0 0\nlinkgroup g\n  group b row 3 at 0 2", 3, "defined twice"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group a row 3 at 0 2", 3, "defined twice"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b column 3 at 1 0", 3, "overlaps 'a' at cell 1 0"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 5 0", 0, "fit the view"},
        {"# nothing but a comment\n", 0, "no link group"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 0 1\n  link a.0 b.0", 4, "touching tiles"},
        {"linkgroup g\n  group a row 3 at 0 0\n  group b row 3 at 0 4\n  group c row 1 at 0 2\n  link a.0 b.0", 5,
         "runs over tile group 'c'"},
        {"linkgroup g\n  group a row 3 at 0 0\nlinkgroup h\n  group b row 2 at 3 0", 4,
         "tile group 'b' touches 'a' of another link group"},
        {"linkgroup g\n  group a row 3 at 0 0\nlinkgroup h\n  group b column 2 at 3 1", 4,
         "leave a free cell between them"},
    };
    for (const Case& c : cases) {
        const LayoutParse parse = ParseLayout(c.source, "levels/1/Step0.txt");
        // Ends the test on a source that parses, since errors[0] below needs an entry.
        ASSERT_FALSE(parse.Ok()) << c.source;
        const ParseError& error = parse.errors[0];
        EXPECT_EQ(error.line, c.line) << c.source << "\n" << error.Text();
        EXPECT_NE(error.message.find(c.message), std::string::npos) << c.source << "\n" << error.Text();
        const std::string prefix =
            c.line > 0 ? "levels/1/Step0.txt:" + std::to_string(c.line) + ": " : std::string("levels/1/Step0.txt: ");
        // rfind from position 0 can match at the start and nowhere else, so this is a starts-with
        // check.
        EXPECT_EQ(error.Text().rfind(prefix, 0), 0u) << error.Text();
    }
}

TEST(LayoutParser, KeepsReadingAfterAnErrorAndReportsEach) {
    const LayoutParse parse = ParseLayout("linkgroup g\n  group a row 9 at 0 0\n  bogus\n", "s.txt");
    ASSERT_EQ(parse.errors.size(), 2u);
    EXPECT_EQ(parse.errors[0].line, 2);
    EXPECT_EQ(parse.errors[1].line, 3);
}

// A file that can't be read comes back through the same error list as a bad text, as a single
// entry.
TEST(LayoutParser, MissingFileIsAnErrorNamingIt) {
    const LayoutParse parse = LoadLayoutFile("no/such/Step7.txt");
    ASSERT_EQ(parse.errors.size(), 1u);
    EXPECT_NE(parse.errors[0].Text().find("no/such/Step7.txt"), std::string::npos);
}

// The checker reads queues as the game does: what the game refuses, the checker names.
TEST(CheckerQueue, TakesTheGamesAlphabet) {
    struct Case {
        const char* queue;
        const char* error;  // empty when the queue reads
    };
    // A position counts whole groups from 0, not characters: cYPB is the second group, so it is at
    // position 1.
    const Case cases[] = {
        {"rBRG cYOB", ""},
        {"rBRG cYPB", "bad block group 'cYPB' at position 1"},  // no purple in queues
        {"rRRG", "bad block group 'rRRG' at position 0"},       // three different colours
        {"xBRG", "bad block group 'xBRG' at position 0"},
        {"rBR", "bad block group 'rBR' at position 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.queue);
        const QueueParse parse = ParseQueue(c.queue);
        EXPECT_EQ(parse.error, c.error);
        // These checks expect cYOB as the second group, so a readable queue added to the cases
        // must have it there too.
        if (parse.error.empty()) {
            ASSERT_EQ(static_cast<int>(parse.groups.size()), huelink::BlockGroupNotation::CountGroups(c.queue));
            // Writing the group back must give the text it was read from. The c stands for the
            // column orientation and the letters after it are colours 0 to 2, so O is colors[1].
            EXPECT_EQ(BlockGroupNotation(parse.groups[1]), "cYOB");
            EXPECT_EQ(parse.groups[1].orientation, OrientationType::COLUMN);
            EXPECT_EQ(parse.groups[1].colors[1], ColorType::ORANGE);
        }
    }
}

}  // namespace
}  // namespace layoutcheck
