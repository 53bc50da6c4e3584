#include <gtest/gtest.h>

#include <cmath>

#include "Rules/StepBoard.h"
#include "tools/layoutcheck/LayoutParser.h"
#include "tools/playsim/ColourTraps.h"
#include "tools/playsim/Players.h"
#include "tools/playsim/Ramp.h"
#include "tools/playsim/Simulation.h"

#include <string>
#include <vector>

namespace playsim {
namespace {

using rules::BlockGroupData;
using rules::StepLayout;

StepLayout Parse(const std::string& text) {
    const layoutcheck::LayoutParse parse = layoutcheck::ParseLayout(text, "test");
    EXPECT_TRUE(parse.Ok()) << (parse.errors.empty() ? "" : parse.errors[0].Text());
    return parse.layout;
}

std::vector<BlockGroupData> Queue(const std::string& text) {
    const layoutcheck::QueueParse queue = layoutcheck::ParseQueue(text);
    EXPECT_TRUE(queue.error.empty()) << queue.error;
    return queue.groups;
}

// A row's last tile linked to a column's first tile: rows end with every colour, columns never
// start with yellow, so a yellow-last row on the row dooms the level. The column's other tiles
// take every colour.
TEST(ColourTraps, ALinkIntoAColourNoGroupBringsThereIsATrap) {
    const std::vector<BlockGroupData> queue = Queue("rYRB rRGY rGYR rBOG rOBG rGBO cRYB cGOY cBRO cOBG cRGY cGYR cBYO");
    struct Case {
        const char* link;
        size_t traps;
    };
    for (const Case& c : {Case{"link q.2 p.0", 1}, Case{"link q.2 p.1", 0}, Case{"link q.2 p.2", 0}}) {
        const StepLayout step =
            Parse(std::string("linkgroup g\n  group q row 3 at 0 0\n  group p column 3 at 4 0\n  ") + c.link + "\n");
        const std::vector<std::string> traps = FindColourTraps({step}, queue);
        ASSERT_EQ(traps.size(), c.traps) << c.link;
        if (c.traps > 0) {
            EXPECT_NE(traps[0].find("q.2 can take YELLOW"), std::string::npos) << traps[0];
            EXPECT_NE(traps[0].find("onto p.0"), std::string::npos) << traps[0];
        }
    }
}

// Two tiles forced to one colour: the group can never be filled.
TEST(Players, TwoTilesForcedToOneColourMakeADeadGroup) {
    const StepLayout step = Parse(R"(
linkgroup g
  group a row 1 at 0 0
  group b row 1 at 2 0
  group hub row 3 at 0 2
  link a.0 hub.0
  link b.0 hub.2
)");
    const rules::StepBoard board(step);
    rules::StepState state = board.InitialState();
    EXPECT_FALSE(HasDeadTileGroup(board, state));
    // A group whose block over the single tile is red.
    const auto redOn = [](const rules::Placement& placement) {
        const char* const words[] = {"rRGB", "rGRB", "rGBR"};
        return Queue(words[placement.blockOfTile[0]])[0];
    };
    const rules::Placement& onA = board.Placements(0, OrientationType::ROW).at(0);
    board.Drop(state, 0, redOn(onA), onA);
    EXPECT_FALSE(HasDeadTileGroup(board, state));
    const rules::Placement& onB = board.Placements(1, OrientationType::ROW).at(0);
    board.Drop(state, 1, redOn(onB), onB);
    EXPECT_TRUE(HasDeadTileGroup(board, state));
}

// The same seed plays the same game; the careful player keeps out of the trap that the random
// player walks into.
TEST(Simulation, GamesRepeatPerSeedAndTheCarefulPlayerAvoidsADeadGroup) {
    const StepLayout step = Parse(R"(
linkgroup g
  group a row 1 at 0 0
  group b row 1 at 4 0
  group hub row 3 at 2 2
  link a.0 hub.0
  link b.0 hub.2
)");
    const std::vector<rules::StepBoard> boards{rules::StepBoard(step)};
    const rules::Level level(boards, Queue("rRGB rRBY rRYO rGBO rBOG rYBG rOGY rBYG rGYR rYRO rBRG rOYB"));
    for (const PlayerKind kind : {PlayerKind::RANDOM, PlayerKind::CAREFUL}) {
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            const GameResult first = PlayGame(level, kind, seed);
            const GameResult again = PlayGame(level, kind, seed);
            EXPECT_EQ(first.won, again.won);
            EXPECT_EQ(first.drops, again.drops);
            EXPECT_EQ(first.groupsDealt, again.groupsDealt);
        }
    }
    SimulationOptions options;
    options.games = 200;
    const FolderFigures figures = SimulateFolder(99, level, {}, options);
    EXPECT_LT(figures.randomWins, figures.games);
    EXPECT_GT(figures.carefulWins, figures.randomWins);
    EXPECT_GT(figures.lostAfterThree + figures.randomWins, 0);
}

TEST(Ramp, BandsAndTheirProblems) {
    struct Case {
        int folder;
        double careful;
        double lostAfterThree;
        size_t problems;
    };
    for (const Case& c : {Case{1, 0.96, 0.0, 0}, Case{3, 0.94, 0.0, 1}, Case{7, 0.86, 0.3, 1}, Case{10, 0.70, 0.0, 1},
                          Case{10, 0.90, 0.0, 0}, Case{11, 0.70, 0.1, 0}, Case{11, 0.90, 0.0, 1},
                          Case{12, 0.45, 0.0, 1}, Case{22, 0.86, 0.0, 0}, Case{24, 0.60, 0.26, 1}}) {
        FolderFigures figures;
        figures.games = 100;
        figures.carefulWins = static_cast<int>(std::lround(c.careful * 100.0));
        figures.lostAfterThree = static_cast<int>(std::lround(c.lostAfterThree * 100.0));
        EXPECT_EQ(BandProblems(c.folder, figures).size(), c.problems) << c.folder << " " << c.careful;
    }
}

// Later-pass folders must hold more tile groups or more linked tiles than folders 11-15.
TEST(Ramp, LaterPassFoldersAreDenser) {
    std::map<int, FolderShape> shapes;
    for (int folder = 11; folder <= 15; ++folder) {
        shapes[folder] = FolderShape{3, 24, 24, 2};
    }
    shapes[16] = FolderShape{3, 26, 20, 2};
    shapes[17] = FolderShape{3, 20, 27, 2};
    shapes[18] = FolderShape{3, 24, 24, 2};
    const std::vector<std::string> problems = RampProblems(shapes);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("folder 18:", 0), 0u) << problems[0];
}

}  // namespace
}  // namespace playsim
