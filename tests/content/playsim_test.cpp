#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "Rules/StepBoard.h"
#include "tools/layoutcheck/LayoutParser.h"
#include "tools/playsim/ColourTraps.h"
#include "tools/playsim/Players.h"
#include "tools/playsim/Ramp.h"
#include "tools/playsim/Simulation.h"

#include <set>
#include <string>
#include <utility>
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
    for (const PlayerKind kind : kAllPlayers) {
        for (std::uint64_t seed = 0; seed < 5; ++seed) {
            const GameResult first = PlayGame(level, kind, seed);
            const GameResult again = PlayGame(level, kind, seed);
            EXPECT_EQ(first.won, again.won) << PlayerName(kind);
            EXPECT_EQ(first.drops, again.drops) << PlayerName(kind);
            EXPECT_EQ(first.groupsDealt, again.groupsDealt) << PlayerName(kind);
            EXPECT_EQ(first.longestDeadRun, again.longestDeadRun) << PlayerName(kind);
        }
    }
    SimulationOptions options;
    options.games = 200;
    const FolderFigures figures = SimulateFolder(99, level, {}, options);
    const int randomWins = figures.Of(PlayerKind::RANDOM).wins;
    EXPECT_LT(randomWins, figures.games);
    for (const PlayerKind kind : kCarefulStyles) {
        EXPECT_GT(figures.Of(kind).wins, randomWins) << PlayerName(kind);
    }
    EXPECT_GT(figures.lostAfterThree + randomWins, 0);
}

// A run of taps with no drop possible before each: a row group on the board, a queue that
// brings two deals of columns before a row. Every player has the same game to play.
TEST(Simulation, TheLongestDeadRunCountsTapsWithNothingToDrop) {
    const StepLayout step = Parse("linkgroup g\n  group a row 3 at 0 0\n");
    const std::vector<rules::StepBoard> boards{rules::StepBoard(step)};
    struct Case {
        const char* queue;
        int longest;
        bool won;
    };
    for (const Case& c : {Case{"rRGB cRGB cGBR", 0, true}, Case{"cRGB cGBR cBRG cRGB cGBR cBRG rRGB", 2, true},
                          Case{"cRGB cGBR cBRG cRGB cGBR cBRG cRGB", 2, false}}) {
        const rules::Level level(boards, Queue(c.queue));
        for (const PlayerKind kind : kAllPlayers) {
            const GameResult result = PlayGame(level, kind, 3);
            EXPECT_EQ(result.longestDeadRun, c.longest) << c.queue << " " << PlayerName(kind);
            EXPECT_EQ(result.won, c.won) << c.queue << " " << PlayerName(kind);
        }
    }
}

// The tidy player's order of preferences: of drops that clear nothing, the one that fills the
// most coloured tiles; then the one that colours the fewest new tiles.
TEST(Players, TheTidyPlayerFillsColouredTilesFirstAndColoursFewNew) {
    const StepLayout step = Parse(R"(
linkgroup g
  group a row 3 at 0 0
  group b row 3 at 0 2
  group e row 3 at 0 4
  link a.0 b.0
linkgroup h
  group c row 3 at 4 0
  group d row 3 at 4 2
)");
    const std::vector<rules::StepBoard> boards{rules::StepBoard(step)};
    const rules::Level level(boards, Queue("rRGB rRBY rGYO rRYO rBOG rYBG rOGY rBYG rGYR rYRO rBRG rOYB"));
    const auto tidyChoices = [&](const rules::LevelState& state) {
        std::set<std::pair<int, int>> choices;  // column, tile group
        for (std::uint64_t seed = 0; seed < 16; ++seed) {
            Random random(seed);
            const std::optional<layoutcheck::Move> move = MakePlayer(PlayerKind::TIDY)->Choose(level, state, random);
            EXPECT_TRUE(move && move->kind == layoutcheck::MoveKind::DROP);
            if (move) {
                choices.insert({move->column, move->tileGroup});
            }
        }
        return choices;
    };
    // At the start a drop on a or b would colour the other: the tidy player keeps to c, d and e.
    rules::LevelState state = level.Start();
    for (const auto& [column, tileGroup] : tidyChoices(state)) {
        EXPECT_NE(boards[0].TileGroupName(tileGroup), "a");
        EXPECT_NE(boards[0].TileGroupName(tileGroup), "b");
    }
    // rRGB on a makes b.0 red; of the tops rRBY (which fits b) and rGYO, b takes rRBY.
    const rules::Placement whole = boards[0].Placements(0, OrientationType::ROW).at(0);
    level.Drop(state, 0, 0, whole);
    ASSERT_EQ(state.deck.Top(1), 1);
    EXPECT_EQ(tidyChoices(state), (std::set<std::pair<int, int>>{{1, 1}}));
}

// Only a and b, linked: every drop colours the other group. With no other top to take that
// colour the digger taps for something better, twice in a row at most while the box holds
// plenty, then settles; the careful player and the tidy one drop at once. With little in the
// box the digger drops at once too.
TEST(Players, TheDiggerTapsForABetterGroupWhileTheBoxIsFull) {
    const StepLayout step = Parse(R"(
linkgroup g
  group a row 3 at 0 0
  group b row 3 at 0 2
  link a.0 b.0
)");
    const std::vector<rules::StepBoard> boards{rules::StepBoard(step)};
    // Each deal brings one row and two columns, which fit nothing.
    const std::string full = "rRGB cRGB cGBR rBGY cRGB cGBR rYGO cRGB cGBR rOBG cRGB cGBR rGOB cRGB cGBR";
    struct Case {
        PlayerKind kind;
        std::string queue;
        std::vector<layoutcheck::MoveKind> moves;
    };
    using layoutcheck::MoveKind;
    const std::vector<Case> cases{
        {PlayerKind::DIGGER, full, {MoveKind::DEAL, MoveKind::DEAL, MoveKind::DROP}},
        {PlayerKind::DIGGER, "rRGB cRGB cGBR rBGY cRGB cGBR", {MoveKind::DROP}},
        {PlayerKind::CAREFUL, full, {MoveKind::DROP}},
        {PlayerKind::TIDY, full, {MoveKind::DROP}},
    };
    for (const Case& c : cases) {
        const rules::Level level(boards, Queue(c.queue));
        rules::LevelState state = level.Start();
        Random random(5);
        const std::unique_ptr<Player> player = MakePlayer(c.kind);
        std::vector<MoveKind> moves;
        while (moves.empty() || moves.back() == MoveKind::DEAL) {
            const std::optional<layoutcheck::Move> move = player->Choose(level, state, random);
            ASSERT_TRUE(move) << PlayerName(c.kind);
            moves.push_back(move->kind);
            if (move->kind == MoveKind::DEAL) {
                level.Deal(state);
            }
        }
        EXPECT_EQ(moves, c.moves) << PlayerName(c.kind) << " on a queue of " << level.Queue().size();
    }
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
        for (const PlayerKind kind : kCarefulStyles) {
            figures.Of(kind).wins = static_cast<int>(std::lround(c.careful * 100.0));
        }
        figures.lostAfterThree = static_cast<int>(std::lround(c.lostAfterThree * 100.0));
        EXPECT_EQ(BandProblems(c.folder, figures).size(), c.problems) << c.folder << " " << c.careful;
    }
}

// The band holds for the panel's median; each style on its own only has to clear the floor, and
// only the careful player's dead runs count.
TEST(Ramp, ThePanelsMedianKeepsTheBandAndEachStyleItsFloor) {
    struct Case {
        int folder;
        std::array<double, 4> rates;  // careful, bot, tidy, digger
        int carefulDeadRun;
        int otherDeadRun;
        std::vector<std::string> problems;  // the start of each
    };
    const std::vector<Case> cases{
        {11, {0.80, 0.75, 0.40, 0.70}, 3, 9, {}},
        {11, {0.95, 0.85, 0.90, 0.40}, 3, 3, {"folder 11: the careful styles win 87.5%"}},
        {11, {0.60, 0.45, 0.55, 0.20}, 3, 3, {"folder 11: the digger player wins 20.0%, under 35.0%"}},
        {11, {0.80, 0.60, 0.30, 0.70}, 3, 3, {"folder 11: the tidy player wins 30.0%, under 35.0%"}},
        {11, {0.80, 0.60, 0.60, 0.70}, 5, 3, {"folder 11: the careful player's median game taps the box 5 times"}},
        {14, {0.95, 0.90, 0.72, 0.90}, 2, 2, {}},
        {14, {0.95, 0.90, 0.65, 0.90}, 2, 2, {"folder 14: the tidy player wins 65.0%, under 70.0%"}},
        {6, {0.99, 0.60, 0.86, 0.90}, 2, 2, {"folder 6: the bot player wins 60.0%, under 70.0%"}},
    };
    for (const Case& c : cases) {
        FolderFigures figures;
        figures.games = 1000;
        for (size_t style = 0; style < kCarefulStyles.size(); ++style) {
            figures.Of(kCarefulStyles[style]).wins = static_cast<int>(std::lround(c.rates[style] * 1000.0));
            figures.Of(kCarefulStyles[style]).medianDeadRun = c.otherDeadRun;
        }
        figures.Of(PlayerKind::CAREFUL).medianDeadRun = c.carefulDeadRun;
        const std::vector<std::string> problems = BandProblems(c.folder, figures);
        ASSERT_EQ(problems.size(), c.problems.size()) << c.folder << (problems.empty() ? "" : ": " + problems[0]);
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i];
        }
    }
}

// A step shown with tile groups of one orientation only, while the queue brings both, leaves a
// player tapping through the other orientation's groups. A single tile takes both; a hidden
// group shows too late to count.
TEST(Ramp, EveryStepStartsWithTileGroupsForBothOrientations) {
    const std::vector<BlockGroupData> both = Queue("rRGB cRGB");
    struct Case {
        const char* layout;
        const char* queue;
        size_t problems;
    };
    for (const Case& c : {Case{"linkgroup g\n group a row 3 at 0 0\n", "rRGB cRGB", 1},
                          Case{"linkgroup g\n group a row 3 at 0 0\n", "rRGB rGBR", 0},
                          Case{"linkgroup g\n group a row 3 at 0 0\n group b column 3 at 0 2\n", "rRGB cRGB", 0},
                          Case{"linkgroup g\n group a row 3 at 0 0\n group b row 1 at 0 2\n", "rRGB cRGB", 0},
                          Case{"linkgroup g unlocks h\n group a row 3 at 0 0\nlinkgroup h hidden\n"
                               " group b column 3 at 0 2\n",
                               "rRGB cRGB", 1}}) {
        EXPECT_EQ(OrientationProblems(5, {Parse(c.layout)}, Queue(c.queue)).size(), c.problems) << c.layout;
    }
}

// The first short groups, in the order the folders are played, and the step after them.
TEST(Ramp, TheFirstShortGroupsHaveRoomForTheirSpareBlocksAndComeBack) {
    const StepLayout none = Parse("linkgroup g\n group a row 3 at 0 0\n");
    const StepLayout roomy = Parse("linkgroup g\n group a row 2 at 0 0\n group b row 1 at 4 4\n");
    // b's spare blocks would hang over c when held as a column from its top block.
    const StepLayout tight =
        Parse("linkgroup g\n group a row 2 at 0 0\n group b row 1 at 4 4\nlinkgroup h\n group c row 3 at 2 6\n");
    // A pair with a tile right after it: neither has room on that side.
    const StepLayout blocked = Parse("linkgroup g\n group a row 2 at 0 0\n group b row 1 at 2 0\n");
    struct Case {
        std::map<int, std::vector<StepLayout>> folders;
        std::vector<std::string> problems;  // the start of each
    };
    const std::vector<Case> cases{
        {{{5, {none, none}}, {6, {roomy, roomy}}, {7, {none}}}, {}},
        {{{5, {none, roomy}}, {6, {roomy}}, {7, {tight}}}, {}},  // only the first two count
        {{{5, {none, roomy}}, {6, {none, roomy}}}, {"folder 6, step 0: the step after the first short"}},
        {{{6, {roomy, tight}}}, {"folder 6, step 1: short tile group 'b'"}},
        {{{6, {blocked, roomy}}}, {"folder 6, step 0: short tile group 'a'", "folder 6, step 0: short tile group 'b'"}},
        {{{5, {none}}, {6, {none}}}, {}},
    };
    for (const Case& c : cases) {
        const std::vector<std::string> problems = ShortGroupProblems(c.folders);
        ASSERT_EQ(problems.size(), c.problems.size()) << (problems.empty() ? "" : problems[0]);
        for (size_t i = 0; i < problems.size(); ++i) {
            EXPECT_EQ(problems[i].rfind(c.problems[i], 0), 0u) << problems[i];
        }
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
