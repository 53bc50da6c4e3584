#include <gtest/gtest.h>

#include "Rules/AutoplayPlanner.h"
#include "Rules/Level.h"
#include "Rules/StepBoard.h"
#include "content/layout_fixture.h"

#include <string>
#include <utility>
#include <vector>

using namespace huelink;

namespace {

using layouttest::Group;
using layouttest::GroupNamed;
using layouttest::Parse;
using layouttest::Queue;

// A lone group that completes its link group, and a pair joined by a link.
const char* const kLoneAndPair = R"(
linkgroup alone
  group s row 3 at 0 0
linkgroup pair
  group p row 3 at 4 0
  group q row 3 at 4 4
  link p.0 q.0
)";

// A hub: x and y each feed one of its tiles.
const char* const kHub = R"(
linkgroup hub
  group x row 1 at 0 0
  group y row 1 at 2 0
  group h row 3 at 0 4
  link x.0 h.0
  link y.0 h.1
)";

// "column:group" for each of the best drops, in order.
std::vector<std::string> Names(const rules::StepBoard& board, const rules::AutoplayChoice& choice) {
    std::vector<std::string> names;
    for (const rules::AutoplayMove& move : choice.best) {
        names.push_back(std::to_string(move.column) + ":" + board.TileGroupName(move.tileGroup));
    }
    return names;
}

TEST(AutoplayPlanner, ChoosesTheDropsThatScoreBest) {
    struct Case {
        const char* name;
        const char* layout;
        const char* firstDrop;  // a group dropped on tile group y (block 0 on it) before choosing
        std::vector<const char*> tops;
        std::vector<const char*> seen;
        std::vector<std::pair<int, const char*>> barred;
        bool canTap;
        std::vector<std::string> best;
        int score;
        bool tapFirst;
    };
    const Case cases[] = {
        {"completing a link group beats forcing a colour",
         kLoneAndPair,
         nullptr,
         {"rRGB"},
         {},
         {},
         true,
         {"0:s"},
         300,
         false},
        {"barred drops are not tried", kLoneAndPair, nullptr, {"rRGB"}, {}, {{0, "s"}}, true, {"0:p", "0:q"}, 0, false},
        // Both seen groups start with blue: forcing red on the pair's far tile costs their share.
        {"a colour the dealt groups often had beats a rare one",
         kLoneAndPair,
         nullptr,
         {"rRGB", "rBRG"},
         {"rBGY", "rBYO"},
         {{0, "s"}, {1, "s"}},
         true,
         {"1:p", "1:q"},
         0,
         false},
        {"a colour a visible top takes earns a little",
         kLoneAndPair,
         nullptr,
         {"rRGB", "rRBG"},
         {},
         {{0, "s"}, {1, "s"}},
         true,
         {"0:p", "0:q", "1:p", "1:q"},
         10,
         false},
        // The red already forced on h.1 by y, red again on h.0 through x: nothing can fill h.
        {"forcing two tiles of a group to one colour dooms, and a tap comes first",
         kHub,
         "rRGB",
         {"rGRB"},
         {},
         {{0, "h"}},
         true,
         {"0:x"},
         rules::kAutoplayDooms,
         true},
        {"without a tap the dooming drop is still the only one",
         kHub,
         "rRGB",
         {"rGRB"},
         {},
         {{0, "h"}},
         false,
         {"0:x"},
         rules::kAutoplayDooms,
         false},
        {"filling a forced tile while it can be earns",
         kHub,
         "rRGB",
         {"rGRB"},
         {},
         {{0, "x"}},
         false,
         {"0:h"},
         40,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const rules::StepBoard board(Parse(c.layout));
        rules::StepState state = board.InitialState();
        if (c.firstDrop != nullptr) {
            const int y = GroupNamed(board, "y");
            const rules::BlockGroupData group = Group(c.firstDrop);
            for (const rules::Placement& placement : board.AllPlacements(y, group.orientation)) {
                if (placement.blockOfTile[0] == 0) {
                    board.Drop(state, y, group, placement);
                }
            }
        }
        rules::AutoplayView view;
        for (size_t column = 0; column < c.tops.size(); ++column) {
            view.tops[column] = Group(c.tops[column]);
        }
        for (const char* seen : c.seen) {
            view.seen.push_back(Group(seen));
        }
        for (const auto& [column, group] : c.barred) {
            view.barred.emplace_back(column, GroupNamed(board, group));
        }
        view.canTap = c.canTap;
        view.queueLeft = 20;
        const rules::AutoplayChoice choice = rules::ChooseAutoplayMove(board, state, view);
        EXPECT_EQ(Names(board, choice), c.best);
        EXPECT_EQ(choice.score, c.score);
        EXPECT_EQ(choice.tapFirst, c.tapFirst);
    }
}

TEST(AutoplayPlanner, DecidesALevelsMoveAsTheBotDoes) {
    // Every top completes the lone group: three drops tie, and the caller's number picks one.
    const std::vector<rules::StepBoard> lone{rules::StepBoard(Parse(kLoneAndPair))};
    const rules::Level level(lone, Queue("rRGB rGBR rBRG rOYR"));
    int asked = 0;
    const rules::AutoplayDecision drop = rules::DecideAutoplay(level, level.Start(), [&](const int count) {
        asked = count;
        return count - 1;
    });
    ASSERT_EQ(drop.kind, rules::AutoplayDecision::Kind::DROP);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(drop.move.column, 2);
    EXPECT_EQ(lone[0].TileGroupName(drop.move.tileGroup), "s");

    // Rows never cover a column: the box is tapped while it deals, then nothing is left to do.
    const std::vector<rules::StepBoard> column{rules::StepBoard(Parse("linkgroup g\n  group c column 3 at 0 0\n"))};
    const rules::Level rows(column, Queue("rRGB rGBR rBRG rOYR"));
    rules::LevelState state = rows.Start();
    const auto never = [](int) -> int {
        ADD_FAILURE() << "no drop to pick";
        return 0;
    };
    EXPECT_EQ(rules::DecideAutoplay(rows, state, never).kind, rules::AutoplayDecision::Kind::TAP);
    rows.Deal(state);
    EXPECT_EQ(rules::DecideAutoplay(rows, state, never).kind, rules::AutoplayDecision::Kind::NONE);
}

// A single tile, and beside it (one free cell between) a hidden link group's tile that the first
// link group reveals.
const char* const kBesideAHiddenGroup = R"(
linkgroup first unlocks second
  group s row 1 at 0 0
  group t row 3 at 0 4
linkgroup second hidden
  group n row 1 at 2 0
)";

TEST(StepBoardPlacements, AGroupMayHangOverTilesThatTakeNoContacts) {
    const rules::StepBoard board(Parse(kBesideAHiddenGroup));
    const int s = GroupNamed(board, "s");
    const int n = GroupNamed(board, "n");
    // Block 0 on s puts block 2 over n: only the ways that hang over no tile hold on any board.
    EXPECT_EQ(board.Placements(s, OrientationType::ROW).size(), 2u);
    ASSERT_EQ(board.AllPlacements(s, OrientationType::ROW).size(), 3u);
    const rules::Placement* overN = nullptr;
    for (const rules::Placement& placement : board.AllPlacements(s, OrientationType::ROW)) {
        if (placement.blockOfTile[0] == 0) {
            overN = &placement;
        } else {
            EXPECT_TRUE(board.IsClear(board.InitialState(), placement));
        }
    }
    ASSERT_NE(overN, nullptr);
    EXPECT_EQ(overN->overTiles[0], board.FirstTileOf(n));

    struct Case {
        const char* name;
        rules::LinkGroupState second;
        rules::TileGroupState n;
        bool clear;
    };
    const Case cases[] = {
        {"n is still hidden", rules::LinkGroupState::HIDDEN, rules::TileGroupState::OPEN, true},
        {"n has risen", rules::LinkGroupState::SHOWN, rules::TileGroupState::OPEN, false},
        {"n is filled and waits to burst", rules::LinkGroupState::SHOWN, rules::TileGroupState::DONE, false},
        {"n has burst", rules::LinkGroupState::SHOWN, rules::TileGroupState::REMOVED, true},
        {"n went with its link group", rules::LinkGroupState::REMOVED, rules::TileGroupState::REMOVED, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules::StepState state = board.InitialState();
        state.linkGroups[static_cast<size_t>(board.LinkGroupOf(n))] = c.second;
        state.tileGroups[static_cast<size_t>(n)] = c.n;
        EXPECT_EQ(board.IsClear(state, *overN), c.clear);
    }
}

TEST(AutoplayPlanner, ViewOfALevelSeesTheTopsAndTheGroupsDealt) {
    const std::vector<rules::StepBoard> steps{rules::StepBoard(Parse(kLoneAndPair))};
    const std::vector<rules::BlockGroupData> queue = Queue("rRGB rGBR rBRG rOYR cRGB");
    const rules::Level level(steps, queue);
    rules::LevelState state = level.Start();
    rules::AutoplayView view = rules::ViewOf(level, state);
    for (size_t column = 0; column < 3; ++column) {
        ASSERT_TRUE(view.tops[column].has_value());
        EXPECT_EQ(*view.tops[column], queue[column]);
    }
    EXPECT_EQ(view.seen, std::vector<rules::BlockGroupData>(queue.begin(), queue.begin() + 3));
    EXPECT_EQ(view.queueLeft, 2);
    EXPECT_TRUE(view.canTap);

    level.Deal(state);  // the rest of the queue: the box closes
    view = rules::ViewOf(level, state);
    EXPECT_EQ(*view.tops[0], queue[3]);
    EXPECT_EQ(*view.tops[1], queue[4]);
    EXPECT_EQ(*view.tops[2], queue[2]);  // nothing dealt on it: the old top shows
    EXPECT_EQ(view.seen, queue);
    EXPECT_EQ(view.queueLeft, 0);
    EXPECT_FALSE(view.canTap);
}

}  // namespace
