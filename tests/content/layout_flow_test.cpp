#include <gtest/gtest.h>

#include "Rules/Level.h"
#include "Rules/StepBoard.h"
#include "content/layout_fixture.h"
#include "tools/layoutcheck/GroupNotation.h"
#include "tools/layoutcheck/LayoutParser.h"
#include "tools/layoutcheck/Solver.h"

#include <string>
#include <vector>

using namespace huelink;

namespace layoutcheck {
namespace {

using layouttest::Group;
using layouttest::GroupNamed;
using layouttest::Parse;
using layouttest::Queue;

const rules::Placement& OnlyPlacement(const rules::StepBoard& board, int group, OrientationType orientation) {
    const std::vector<rules::Placement>& placements = board.Placements(group, orientation);
    EXPECT_EQ(placements.size(), 1u);
    return placements.at(0);
}

ColorType Forced(const rules::StepBoard& board, const rules::StepState& state, const std::string& group, int tile) {
    return state.forcedColor[static_cast<size_t>(board.FirstTileOf(GroupNamed(board, group)) + tile)];
}

// Three-tile rows: a.0 - b.0 - c.0 - d.0 is a chain of three links, a.2 - d.0 a short cut.
const char* const kChain = R"(
linkgroup chain
  group a row 3 at 0 0
  group b row 3 at 0 2
  group c row 3 at 2 4
  group d row 3 at 4 2
  link a.0 b.0
  link b.0 c.0
  link c.0 d.0
  link a.2 d.0
)";

TEST(LayoutFlow, ColourRunsAlongTheChainInTimeOrder) {
    const rules::StepBoard board(Parse(kChain));
    rules::StepState state = board.InitialState();
    const int a = GroupNamed(board, "a");
    board.Drop(state, a, Group("rRGB"), OnlyPlacement(board, a, OrientationType::ROW));

    // At once b.0 takes RED from a.0 and d.0 BLUE from a.2. One fill later b.0 passes RED on to
    // c.0 and then d.0 passes BLUE on to c.0 as well: the later fill sets it.
    EXPECT_EQ(Forced(board, state, "b", 0), ColorType::RED);
    EXPECT_EQ(Forced(board, state, "c", 0), ColorType::BLUE);
    EXPECT_EQ(Forced(board, state, "d", 0), ColorType::BLUE);
    EXPECT_EQ(Forced(board, state, "b", 1), ColorType::NONE);
    for (int link = 0; link < board.LinkCount(); ++link) {
        EXPECT_EQ(state.linkDone[static_cast<size_t>(link)], 1) << "link " << link;
    }
}

TEST(LayoutFlow, ForcedColourRefusesOtherBlocks) {
    const rules::StepBoard board(Parse(kChain));
    rules::StepState state = board.InitialState();
    const int a = GroupNamed(board, "a");
    const int b = GroupNamed(board, "b");
    board.Drop(state, a, Group("rRGB"), OnlyPlacement(board, a, OrientationType::ROW));

    struct Case {
        const char* group;
        bool taken;
    };
    const Case cases[] = {
        {"rRYO", true},   // RED on b.0
        {"rGRY", false},  // GREEN on b.0
        {"rBRG", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(board.CanTake(state, b, Group(c.group), OnlyPlacement(board, b, OrientationType::ROW)), c.taken)
            << c.group;
    }
    // A filled group takes nothing more.
    EXPECT_FALSE(board.CanTake(state, a, Group("rRGB"), OnlyPlacement(board, a, OrientationType::ROW)));
}

TEST(LayoutFlow, DoneGroupWithoutLinkBurstsAtOnceAndOthersWait) {
    const rules::StepBoard board(Parse(R"(
linkgroup mixed
  group loner row 3 at 0 0
  group x row 3 at 0 2
  group y row 3 at 0 4
  link x.1 y.1
)"));
    rules::StepState state = board.InitialState();
    const int loner = GroupNamed(board, "loner");
    const int x = GroupNamed(board, "x");
    const int y = GroupNamed(board, "y");

    rules::DropOutcome outcome = board.Drop(state, x, Group("rRGB"), OnlyPlacement(board, x, OrientationType::ROW));
    EXPECT_TRUE(outcome.burstTileGroups.empty());
    EXPECT_EQ(state.tileGroups[static_cast<size_t>(x)], rules::TileGroupState::DONE);

    outcome = board.Drop(state, loner, Group("rOBY"), OnlyPlacement(board, loner, OrientationType::ROW));
    EXPECT_FALSE(outcome.completedLinkGroup);
    EXPECT_EQ(outcome.burstTileGroups, std::vector<int>{loner});
    EXPECT_EQ(state.tileGroups[static_cast<size_t>(loner)], rules::TileGroupState::REMOVED);

    outcome = board.Drop(state, y, Group("rYGB"), OnlyPlacement(board, y, OrientationType::ROW));
    EXPECT_TRUE(outcome.completedLinkGroup);
    EXPECT_TRUE(board.IsComplete(state));
}

TEST(LayoutFlow, CompletionRevealsTheHiddenGroupsOfItsUnlockList) {
    const rules::StepBoard board(Parse(R"(
linkgroup first unlocks second
  group a row 3 at 0 0
linkgroup second hidden
  group b row 3 at 0 2
  group c row 3 at 0 4
  link b.0 c.0
)"));
    rules::StepState state = board.InitialState();
    const int a = GroupNamed(board, "a");
    const int b = GroupNamed(board, "b");
    const rules::Placement& onB = OnlyPlacement(board, b, OrientationType::ROW);

    EXPECT_FALSE(board.CanTake(state, b, Group("rRGB"), onB));
    const rules::DropOutcome outcome =
        board.Drop(state, a, Group("rRGB"), OnlyPlacement(board, a, OrientationType::ROW));
    EXPECT_TRUE(outcome.completedLinkGroup);
    EXPECT_EQ(outcome.revealedLinkGroups, std::vector<int>{1});
    EXPECT_FALSE(board.IsComplete(state));
    EXPECT_TRUE(board.CanTake(state, b, Group("rRGB"), onB));
}

TEST(LayoutFlow, PlacementsFollowTheGeometry) {
    // 'pair' is a two-tile row with a tile right of it; 'single' stands alone; 'back' is turned.
    const rules::StepBoard board(Parse(R"(
linkgroup only
  group pair row 2 at 0 0
  group stop row 1 at 3 0
  group single row 1 at 3 4
  group back row 3 at 0 6 turned
  group tall column 2 at 6 0
)"));
    const int pair = GroupNamed(board, "pair");
    const int single = GroupNamed(board, "single");
    const int back = GroupNamed(board, "back");
    const int tall = GroupNamed(board, "tall");

    // Either window of two blocks fits: the third block hangs over a free cell.
    EXPECT_EQ(board.Placements(pair, OrientationType::ROW).size(), 2u);
    EXPECT_TRUE(board.Placements(pair, OrientationType::COLUMN).empty());
    // A single tile takes any block of either orientation.
    EXPECT_EQ(board.Placements(single, OrientationType::ROW).size(), 3u);
    EXPECT_EQ(board.Placements(single, OrientationType::COLUMN).size(), 3u);
    // A turned group reads the blocks the other way round.
    const rules::Placement& reversed = OnlyPlacement(board, back, OrientationType::ROW);
    EXPECT_EQ(reversed.blockOfTile, (std::array<int, 3>{2, 1, 0}));
    EXPECT_EQ(board.Placements(tall, OrientationType::COLUMN).size(), 2u);
    EXPECT_TRUE(board.Placements(tall, OrientationType::ROW).empty());
}

TEST(LayoutFlow, OverhangingBlocksMustNotLieOverATile) {
    const rules::StepBoard board(Parse(R"(
linkgroup only
  group pair row 2 at 0 0
  group next row 1 at 2 0
  group under row 1 at 4 0
  group belowunder row 1 at 4 1
)"));
    // blocks 0-1 on 'pair' would put block 2 over 'next'.
    const std::vector<rules::Placement>& pair = board.Placements(GroupNamed(board, "pair"), OrientationType::ROW);
    ASSERT_EQ(pair.size(), 1u);
    EXPECT_EQ(pair[0].blockOfTile[0], 1);
    // A column over 'under' may only use its last block: the others put a block over 'belowunder'.
    const std::vector<rules::Placement>& under = board.Placements(GroupNamed(board, "under"), OrientationType::COLUMN);
    ASSERT_EQ(under.size(), 1u);
    EXPECT_EQ(under[0].blockOfTile[0], 2);
}

// Four single tiles without links, each its own link group.
const char* const kSingles = R"(
linkgroup g1
  group s1 row 1 at 0 0
linkgroup g2
  group s2 row 1 at 0 4
linkgroup g3
  group s3 row 1 at 4 0
linkgroup g4
  group s4 row 1 at 4 4
)";

TEST(LayoutFlow, DropThatEmptiesTheDeckDealsAgain) {
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(kSingles))};
    const rules::Level level(steps, Queue("rRGB rGBR rBRG rRGB rOYR"));
    rules::LevelState state = level.Start();
    ASSERT_EQ(state.deck.GroupCount(), 3);

    const auto onSingle = [&](int group) { return level.Step(0).Placements(group, OrientationType::ROW).at(0); };
    EXPECT_FALSE(level.Drop(state, 0, 0, onSingle(0)).dealtAgain);
    EXPECT_FALSE(level.Drop(state, 1, 1, onSingle(1)).dealtAgain);
    const rules::LevelDrop last = level.Drop(state, 2, 2, onSingle(2));
    EXPECT_TRUE(last.dealtAgain);
    EXPECT_EQ(state.deck.columns[0], std::vector<int>{3});
    EXPECT_EQ(state.deck.columns[1], std::vector<int>{4});
    EXPECT_TRUE(state.deck.columns[2].empty());
    EXPECT_FALSE(level.CanDeal(state));  // the queue is used up
}

// Six single tiles, each a link group of its own, so that every drop clears one.
const char* const kSixSingles = R"(
linkgroup g1
  group s1 row 1 at 0 0
linkgroup g2
  group s2 row 1 at 2 0
linkgroup g3
  group s3 row 1 at 4 0
linkgroup g4
  group s4 row 1 at 0 2
linkgroup g5
  group s5 row 1 at 2 2
linkgroup g6
  group s6 row 1 at 4 2
)";

TEST(LayoutFlow, UsedUpQueueClosesTheBoxOrDealsAgainFromTheStart) {
    struct Case {
        rules::QueueEnd queueEnd;
        int positionAfterUse;           // once the second deal has used the queue of four up
        bool lastDropDeals;             // the drop of the last group left
        std::vector<int> columnsAfter;  // each column's top after that drop, -1 for none
        int positionAfter;
    };
    const Case cases[] = {
        {rules::QueueEnd::CLOSES, 6, false, {-1, -1, -1}, 6},
        {rules::QueueEnd::DEALS_AGAIN, 0, true, {0, 1, 2}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.queueEnd));
        const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(kSixSingles))};
        const rules::Level level(steps, Queue("rRGB rGBR rBRG rOYR"), c.queueEnd);
        const auto onSingle = [&](int group) { return level.Step(0).Placements(group, OrientationType::ROW).at(0); };
        rules::LevelState state = level.Start();
        EXPECT_TRUE(level.CanDeal(state));
        for (int column = 0; column < 3; ++column) {
            level.Drop(state, column, column, onSingle(column));
        }
        // The emptied deck dealt the last group, which used the queue up.
        EXPECT_EQ(state.deck.columns[0], std::vector<int>{3});
        EXPECT_TRUE(state.deck.isUsedUp);
        EXPECT_EQ(state.deck.nextIndex, c.positionAfterUse);
        EXPECT_FALSE(level.CanDeal(state));

        EXPECT_EQ(level.Drop(state, 0, 3, onSingle(3)).dealtAgain, c.lastDropDeals);
        for (int column = 0; column < 3; ++column) {
            EXPECT_EQ(state.deck.Top(column), c.columnsAfter[static_cast<size_t>(column)]) << "column " << column;
        }
        EXPECT_EQ(state.deck.nextIndex, c.positionAfter);
        EXPECT_FALSE(level.CanDeal(state));  // the box stays closed
    }
}

TEST(LayoutFlow, StepsFollowEachOtherAndKeepTheDeck) {
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse("linkgroup g\n group a row 3 at 0 0\n")),
                                              rules::StepBoard(Parse("linkgroup g\n group b row 3 at 0 0\n"))};
    const rules::Level level(steps, Queue("rRGB rGBR rBRG"));
    rules::LevelState state = level.Start();
    const rules::Placement& all = level.Step(0).Placements(0, OrientationType::ROW)[0];
    EXPECT_TRUE(level.Drop(state, 1, 0, all).stepCompleted);
    EXPECT_EQ(state.step, 1);
    EXPECT_EQ(state.deck.GroupCount(), 2);
    level.Drop(state, 0, 0, all);
    EXPECT_TRUE(level.IsWon(state));
}

TEST(LayoutSolver, FindsTheLineWithFewestDealsAndItReplays) {
    // 'b' needs GREEN in its middle, which only the fourth group (dealt by the second deal)
    // brings once 'a' has forced it.
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(R"(
linkgroup pair
  group a row 3 at 0 0
  group b row 3 at 0 2
  link a.1 b.1
)"))};
    const rules::Level level(steps, Queue("rRGB rYRO rOYR rBGO rRBY rYOB"));
    Solver solver(level, SolverOptions{});
    const SolveResult result = solver.Solve();
    ASSERT_TRUE(result.won) << result.failure;
    EXPECT_TRUE(result.minimal);
    EXPECT_EQ(result.deals, 2);
    EXPECT_EQ(result.groupsDealt, 6);
    EXPECT_EQ(result.groupsDropped, 2);
    std::string reason;
    EXPECT_TRUE(ReplayLine(level, result.line, reason)) << reason;
}

TEST(LayoutSolver, ReportsAStepThatNoOrderWins) {
    // Whatever goes on 'a', 'b' must match its middle; the queue never repeats a middle colour
    // with a group still free.
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(R"(
linkgroup pair
  group a row 3 at 0 0
  group b row 3 at 0 2
  link a.1 b.1
)"))};
    const rules::Level level(steps, Queue("rRGB rYRO rOYR"));
    Solver solver(level, SolverOptions{});
    const SolveResult result = solver.Solve();
    EXPECT_FALSE(result.won);
    EXPECT_NE(result.failure.find("no winning line exists"), std::string::npos) << result.failure;
}

TEST(LayoutSolver, ScriptedMovesComeFirst) {
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(kSingles))};
    const rules::Level level(steps, Queue("rRGB rGBR rBRG rRGB rOYR rBRG"));
    Solver solver(level, SolverOptions{});
    const SolveResult result = solver.Solve({ScriptedMove{false, 2, 3}, ScriptedMove{true, 0, 0}});
    ASSERT_TRUE(result.won) << result.failure;
    ASSERT_GE(result.line.size(), 2u);
    EXPECT_EQ(result.line[0].move.kind, MoveKind::DROP);
    EXPECT_EQ(result.line[0].move.column, 2);
    EXPECT_EQ(result.line[0].move.tileGroup, 3);
    EXPECT_EQ(result.line[1].move.kind, MoveKind::DEAL);
    EXPECT_TRUE(result.line[1].scripted);
}

}  // namespace
}  // namespace layoutcheck
