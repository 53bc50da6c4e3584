// The rules model against the game: random games of every layout folder, played through the
// real game headless and through the model side by side; after every drop and every deal the
// game's board and deck must stand as the model says.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Board/BlockGroupController.h"
#include "Board/BoardController.h"
#include "Board/CardboardController.h"
#include "Board/SpawnerController.h"
#include "Board/StepController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Global/DataState.h"
#include "Global/LevelDatabase.h"
#include "Global/LoadingManager.h"
#include "Rules/AutoplayPlanner.h"
#include "Rules/Level.h"
#include "Rules/StepBoard.h"
#include "bot/BoardReading.h"
#include "bot/Driver.h"
#include "engine/content/Resources.h"
#include "engine/core/Random.h"
#include "engine/input/ScriptedPointer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/flow_fixture.h"
#include "tools/layoutcheck/DesignTable.h"
#include "tools/layoutcheck/FolderCheck.h"
#include "tools/layoutcheck/GroupNotation.h"

using namespace huelink;

namespace {

const std::string kContent = HUELINK_CONTENT_DIR;

// Games a folder; the sanitizer build plays fewer, enough to meet every rule the checks below ask.
#ifdef NDEBUG
constexpr int kGames = 100;
#else
// The player mix in the test body follows the game number modulo 2 and 3, so it repeats every six
// games. Twelve games still play each mix, game 6 standing in for the one that game 0 replaces.
constexpr int kGames = 12;
#endif
// Counts deals and drops together. A game that reaches the cap simply ends: that is no failure,
// and it is counted as neither won nor lost.
constexpr int kMostMoves = 90;
constexpr float kFingerSpeed = 70.0f;  // pixels a frame
// Four seconds at 60 frames a second. When they run out the block is let go wherever it is, and a
// drop that missed shows up in the next comparison.
constexpr int kMostDragFrames = 240;
// These frames must follow one another: a single frame out of place starts the count again.
constexpr int kStillFrames = 4;

// The switch has no default, so a compiler that checks enum switches can point here when a state
// is added. The return after it serves values outside the enumerators.
const char* StateName(const rules::TileGroupState state) {
    switch (state) {
    case rules::TileGroupState::OPEN: return "open";
    case rules::TileGroupState::DONE: return "filled";
    case rules::TileGroupState::REMOVED: return "burst";
    }
    return "?";
}

const char* StateName(const rules::LinkGroupState state) {
    switch (state) {
    case rules::LinkGroupState::HIDDEN: return "hidden";
    case rules::LinkGroupState::SHOWN: return "shown";
    case rules::LinkGroupState::REMOVED: return "removed";
    }
    return "?";
}

// How far the games got into the rules, over all games of a folder.
struct Coverage {
    int completions = 0;  // drops that completed a link group: its groups burst, its unlocks rise
    int bursts = 0;       // drops after which filled groups without links burst on their own
    int reveals = 0;      // drops that revealed hidden link groups
    int hubDrops = 0;     // drops on tile groups with two linked tiles or more
    int turnedDrops = 0;  // drops on tile groups turned half a turn
    int stepChanges = 0;  // steps completed before the last
    int usedUp = 0;       // games whose queue ran out
    int dealtAgain = 0;   // drops that emptied the deck after the queue ran out
    int wins = 0;
    // Counted before the comparison is made, so the first deal and a comparison that fails are
    // included.
    int comparisons = 0;

    // Serves both the summary line of a folder and the message of each failed coverage
    // expectation, so a new counter should be added here too.
    std::string Text() const {
        return "completions " + std::to_string(completions) + ", bursts " + std::to_string(bursts) + ", reveals " +
               std::to_string(reveals) + ", hub drops " + std::to_string(hubDrops) + ", turned drops " +
               std::to_string(turnedDrops) + ", step changes " + std::to_string(stepChanges) + ", used-up queues " +
               std::to_string(usedUp) + ", deals of a used-up queue " + std::to_string(dealtAgain) + ", wins " +
               std::to_string(wins) + ", states compared " + std::to_string(comparisons);
    }
};

// The real game from its loading scene, headless on fixed 1/60 s frames.
class RulesConformance : public flowtest::FlowGame, public ::testing::WithParamInterface<int> {
protected:
    // Starts the folder's level afresh, as a retry does, and waits for the first deal.
    bool StartLevel(const int folder) {
        // The level is chosen before either path below begins to load, so no frame runs with the
        // previous folder's number.
        LevelDatabase::SetCurrentLevel(folder);
        // An unnamed scene means that nothing has been loaded yet, so the first game starts the
        // loading scene directly. Later games leave a running level through the game's own way
        // back.
        if (scene().GetName().empty()) {
            _runtime->GetEngine().LoadSceneNow("Loading");
        } else {
            LoadingManager::GoToLoadingMenu();
        }
        // The three waits run in this order and stop at the first that fails. Seeing "Loading"
        // first matters on a restart: the old game's "MainScene" would otherwise satisfy the
        // second wait at once.
        if (!RunUntil([this] { return SceneName() == "Loading"; }) ||
            !RunUntil([this] { return SceneName() == "MainScene"; }) || !RunUntilState(GameState::IN_GAME)) {
            return false;
        }
        Seconds(1.0);  // the first deal, and the tutorial's start on levels 1 and 2
        // Looked up again on each start, because the objects of the previous game belong to a
        // scene that has been left.
        _spawner = Only<SpawnerController>();
        _board = Only<BoardController>();
        // A deck still being dealt would be compared half full, so the caller treats this as a
        // failed start.
        return !_spawner->IsSpawning();
    }

    // The step on the board, matched to the model's layout of that step.
    bool ReadStep(const rules::StepLayout& layout, std::string& error) {
        // The last step found counts as the current one. The cached check, the independent reading
        // and the match below must all use that same element.
        const std::vector<hl::Ref<StepController>> steps = scene().FindObjectsOfType<StepController>();
        if (steps.empty()) {
            error = "no step on the board";
            return false;
        }
        // The layout is compared once for each step object. Later calls for the same step stop
        // here, and the caller then takes fresh states from the reading.
        if (_reading.Step() == steps.back().Get()) {
            return true;
        }
        // The bot reads the layout from the step's objects: it must be the template's.
        float pitch = 0.0f;
        // The last group that still exists decides the pitch. With none in the deck it stays 0,
        // which the check below refuses as unreadable.
        for (const hl::Ref<BlockGroupController>& group : _spawner->GetBlockGroupControllers()) {
            pitch = group ? HeldPitch(*group) : pitch;
        }
        // A separate reading that is never given the template. Only so does the comparison test
        // what the bot makes out by itself; the member reading is matched against the template at
        // the end.
        BoardReading own;
        if (pitch <= 0.0f || !own.Read(*steps.back(), pitch, error)) {
            error = "the bot cannot read the step: " + error;
            return false;
        }
        // Stops at the shorter of the two lists, so neither is read past its end. A differing
        // number of link groups is reported after the loop.
        for (size_t lg = 0; lg < layout.linkGroups.size() && lg < own.Layout().linkGroups.size(); ++lg) {
            const rules::LayoutLinkGroup& want = layout.linkGroups[lg];
            const rules::LayoutLinkGroup& got = own.Layout().linkGroups[lg];
            // The sizes are compared first because the loops below index both sides with the same
            // counter. Once this is false, none of them reads an element.
            bool same = want.isHidden == got.isHidden && want.unlocks == got.unlocks &&
                        want.tileGroups.size() == got.tileGroups.size() && want.links.size() == got.links.size();
            for (size_t tg = 0; same && tg < want.tileGroups.size(); ++tg) {
                const rules::LayoutTileGroup& a = want.tileGroups[tg];
                const rules::LayoutTileGroup& b = got.tileGroups[tg];
                same = a.tiles.size() == b.tiles.size() && a.orientation == b.orientation && a.isTurned == b.isTurned;
                for (size_t tile = 0; same && tile < a.tiles.size(); ++tile) {
                    // Only the shape has to agree, not where it stands, so cells are compared
                    // relative to each group's first tile. Template cells (0,0) and (1,0) read as
                    // (3,2) and (4,2) give a shift of (3,2) and match.
                    const rules::Cell shift{b.TileCell(0).x - a.TileCell(0).x, b.TileCell(0).y - a.TileCell(0).y};
                    const rules::Cell cell = a.TileCell(static_cast<int>(tile));
                    same = b.TileCell(static_cast<int>(tile)) == rules::Cell{cell.x + shift.x, cell.y + shift.y} &&
                           a.tiles[tile].isReverseLink == b.tiles[tile].isReverseLink;
                }
            }
            // Links must come in the same order with their ends the same way round, since they are
            // later compared by index. A link read with its two ends swapped counts as a
            // difference.
            for (size_t link = 0; same && link < want.links.size(); ++link) {
                const rules::LayoutLink& a = want.links[link];
                const rules::LayoutLink& b = got.links[link];
                same = a.tileGroup1 == b.tileGroup1 && a.tile1 == b.tile1 && a.tileGroup2 == b.tileGroup2 &&
                       a.tile2 == b.tile2;
            }
            if (!same) {
                error = "the bot reads link group '" + want.name + "' otherwise than its template";
                return false;
            }
        }
        if (own.Layout().linkGroups.size() != layout.linkGroups.size()) {
            error = "the bot reads another number of link groups than the template has";
            return false;
        }
        // Ties the member reading to this step in the template's numbering, which lets the caller
        // compare states index by index.
        return _reading.Match(*steps.back(), layout, error);
    }

    // The first field in which the game differs from the model; empty when none does.
    std::string FirstDifference(const rules::Level& level, const rules::LevelState& model) {
        // The model knows only won or not won, so the game's passing state on the way to the win
        // already counts as won.
        const bool gameWon = DataState::GameState == GameState::IS_WINNING || DataState::GameState == GameState::WIN;
        if (gameWon != level.IsWon(model)) {
            return std::string("the win: model ") + (level.IsWon(model) ? "won" : "playing") + ", game " +
                   (gameWon ? "won" : "playing");
        }
        // Checked before the board is read, because the model's step picks the layout. Otherwise a
        // game on another step would be reported as a misread layout.
        if (_board->GetStepIndex() != model.step) {
            return "the step: model " + std::to_string(model.step) + ", game " + std::to_string(_board->GetStepIndex());
        }
        // Once both sides agree on the win, board and deck are left uncompared.
        if (level.IsWon(model)) {
            return "";
        }
        std::string error;
        if (!ReadStep(_layouts[static_cast<size_t>(model.step)], error)) {
            return error;
        }
        const rules::StepBoard& board = level.Step(model.step);
        const rules::StepLayout& layout = _layouts[static_cast<size_t>(model.step)];
        // One snapshot serves the checks of link groups, tile groups, colours and links, so they
        // all describe the same moment.
        const rules::StepState game = _reading.State();
        for (int lg = 0; lg < board.LinkGroupCount(); ++lg) {
            const rules::LinkGroupState want = model.board.linkGroups[static_cast<size_t>(lg)];
            const rules::LinkGroupState got = game.linkGroups[static_cast<size_t>(lg)];
            if (want != got) {
                return "link group '" + layout.linkGroups[static_cast<size_t>(lg)].name + "': model " +
                       StateName(want) + ", game " + StateName(got);
            }
        }
        for (int tg = 0; tg < board.TileGroupCount(); ++tg) {
            const rules::TileGroupState want = model.board.tileGroups[static_cast<size_t>(tg)];
            const rules::TileGroupState got = game.tileGroups[static_cast<size_t>(tg)];
            if (want != got) {
                return "tile group '" + board.TileGroupName(tg) + "': model " + StateName(want) + ", game " +
                       StateName(got);
            }
        }
        for (int tg = 0; tg < board.TileGroupCount(); ++tg) {
            // The loop above has already shown that both sides agree on which groups are removed,
            // so asking the model alone is enough. The colours of removed groups are not compared.
            if (model.board.tileGroups[static_cast<size_t>(tg)] == rules::TileGroupState::REMOVED) {
                continue;
            }
            for (int tile = 0; tile < board.TileGroupTileCount(tg); ++tile) {
                // Tiles are numbered through the whole step. Tile 2 of a group whose first tile is
                // 5 has index 7.
                const size_t index = static_cast<size_t>(board.FirstTileOf(tg) + tile);
                if (model.board.forcedColor[index] != game.forcedColor[index]) {
                    return "forced colour of tile " + std::to_string(tile) + " of '" + board.TileGroupName(tg) +
                           "': model " + layoutcheck::ColorName(model.board.forcedColor[index]) + ", game " +
                           layoutcheck::ColorName(game.forcedColor[index]);
                }
            }
        }
        for (int link = 0; link < board.LinkCount(); ++link) {
            // A link does not name its link group here, so it is found by way of its first end:
            // tile, tile group, link group. Links of removed link groups are not compared.
            const int lg = board.LinkGroupOf(board.TileGroupOfTile(board.LinkTiles(link)[0]));
            if (model.board.linkGroups[static_cast<size_t>(lg)] != rules::LinkGroupState::REMOVED &&
                model.board.linkDone[static_cast<size_t>(link)] != game.linkDone[static_cast<size_t>(link)]) {
                return "link " + std::to_string(link) + " of link group '" +
                       layout.linkGroups[static_cast<size_t>(lg)].name + "': model " +
                       (model.board.linkDone[static_cast<size_t>(link)] != 0 ? "filled" : "empty") + ", game " +
                       (game.linkDone[static_cast<size_t>(link)] != 0 ? "filled" : "empty");
            }
        }
        for (int column = 0; column < 3; ++column) {
            const std::vector<int>& stack = model.deck.columns[static_cast<size_t>(column)];
            int depth = 0;
            // The game's groups come in one list for the whole deck, so a column's depth is the
            // number of existing groups that carry its index.
            for (const hl::Ref<BlockGroupController>& group : _spawner->GetBlockGroupControllers()) {
                depth += group && group->columnIndex == column ? 1 : 0;
            }
            const std::string where = "column " + std::to_string(column);
            if (depth != static_cast<int>(stack.size())) {
                return where + " holds: model " + std::to_string(stack.size()) + " groups, game " +
                       std::to_string(depth);
            }
            if (stack.empty()) {
                continue;
            }
            // Only the top is compared by content, the groups under it by number alone. Each of
            // those is checked in turn when it becomes the top.
            const hl::Ref<BlockGroupController> top = _spawner->GetLastBlockGroupController(column);
            rules::BlockGroupData shown;
            std::array<int, 3> blocks{};
            if (!top || top->IsHidden() || !ReadBlockGroup(*top, shown, blocks)) {
                return where + ": the game shows no top";
            }
            // The model's columns hold positions in the queue rather than the groups themselves,
            // with the top at the back.
            const rules::BlockGroupData& want = level.Queue()[static_cast<size_t>(stack.back())];
            if (!(shown == want)) {
                return where + "'s top: model " + layoutcheck::BlockGroupNotation(want) + ", game " +
                       layoutcheck::BlockGroupNotation(shown);
            }
        }
        if (model.deck.nextIndex != _spawner->GetIndexQueue()) {
            return "the queue position: model " + std::to_string(model.deck.nextIndex) + ", game " +
                   std::to_string(_spawner->GetIndexQueue());
        }
        // Without a box object the game counts as still dealing, which differs from a model whose
        // queue is used up.
        const hl::Ref<CardboardController> box = _spawner->GetCardboardController();
        const bool closed = box && box->isBonusBox;
        if (model.deck.isUsedUp != closed) {
            return std::string("the box: model ") + (model.deck.isUsedUp ? "closed" : "dealing") + ", game " +
                   (closed ? "closed, a bonus box in its place" : "dealing");
        }
        return "";
    }

    // Drags the column's top until the placement's block for the first tile is drawn at rest over
    // it, then lets go.
    void DropInGame(const int column, const int tileGroup, const rules::Placement& placement) {
        const hl::Ref<BlockGroupController> group = _spawner->GetLastBlockGroupController(column);
        const hl::Ref<TileGroupController> target = _reading.TileGroup(tileGroup);
        rules::BlockGroupData data;
        std::array<int, 3> blocks{};
        // A fatal assertion is only possible in a function that returns void, which is why this
        // one reports nothing to its caller.
        ASSERT_TRUE(group && target && ReadBlockGroup(*group, data, blocks));
        // The placement counts blocks in the model's order, the held offsets in the game's. With
        // blocks {2, 0, 1}, a placement that puts block 1 on the first tile means game block 0.
        const int firstBlock = blocks[static_cast<size_t>(placement.blockOfTile[0])];
        const hl::Ref<TileController> first = target->GetTileControllers().front();
        hl::ScriptedPointer& pointer = _runtime->GetPointer();
        // The finger starts on the group's own screen position so that the press lands on it. The
        // frame after the press lets the game take hold before the finger moves.
        Steering finger(ScreenOf(group->GetTransform().GetPosition()), kFingerSpeed);
        pointer.PressAt(finger.Finger());
        Frames(1);
        // The tiles take the group where it is drawn. It trails the finger: it is in place once it
        // has been drawn there a few frames.
        int still = 0;
        // The group is tested on each pass because the reference can become empty while frames
        // run.
        for (int frame = 0; frame < kMostDragFrames && group && still < kStillFrames; ++frame) {
            const std::vector<glm::vec2> offsets = HeldOffsets(*group);
            const glm::vec3 tile = first->GetTransform().GetPosition();
            // The finger steers the group's centre, not the block. With the tile at (4, 6) and the
            // block offset by (1, 0), the centre has to reach (3, 6).
            const glm::vec2 aim = glm::vec2(tile.x, tile.z) - offsets[static_cast<size_t>(firstBlock)];
            const glm::vec3 held = group->GetTransform().GetPosition();
            // The gap is measured anew each frame from where the group stands now, so its lag
            // behind the finger corrects itself.
            still = finger.Step(pointer, ScreenOf({aim.x, tile.y, aim.y}) - ScreenOf(held)) ? still + 1 : 0;
            Frames(1);
        }
        pointer.Release();
        Frames(2);
    }

    hl::Ref<SpawnerController> _spawner;
    hl::Ref<BoardController> _board;
    // Holds the step matched last. Dropping relies on it for the target tile group, so a
    // comparison must have succeeded before the first drop.
    BoardReading _reading;
    // One layout for each step, indexed by the model's step number. The test fills it before the
    // first game starts.
    std::vector<rules::StepLayout> _layouts;
};

// A move of the model with the words that name it in a failure.
struct Played {
    // For a deal the fields below keep their defaults and mean nothing, so this has to be asked
    // first.
    bool isDeal = false;
    int column = 0;
    int tileGroup = 0;
    rules::Placement placement;
};

// Has to run before the move is applied, since it reads the column's current top. For a drop the
// column must not be empty: the top would then be negative and no valid queue index.
std::string Describe(const rules::Level& level, const rules::LevelState& state, const Played& move) {
    if (move.isDeal) {
        return "deal";
    }
    const int top = state.deck.Top(move.column);
    return "drop col " + std::to_string(move.column) + " (" +
           layoutcheck::BlockGroupNotation(level.Queue()[static_cast<size_t>(top)]) + ") on " +
           level.Step(state.step).TileGroupName(move.tileGroup) + ", block " +
           std::to_string(move.placement.blockOfTile[0]) + " on its first tile";
}

// Every drop the game takes now: the deck's tops on the open groups whose colours they fit,
// their other blocks over no tile that takes contacts.
std::vector<Played> LegalDrops(const rules::Level& level, const rules::LevelState& state) {
    // The list runs by column, then tile group, then placement. That order matters: a scripted
    // move takes the first match, and a seeded random pick is an index into it.
    std::vector<Played> drops;
    const rules::StepBoard& board = level.Step(state.step);
    for (int column = 0; column < 3; ++column) {
        const int top = state.deck.Top(column);
        // A negative top marks an empty column.
        if (top < 0) {
            continue;
        }
        const rules::BlockGroupData& group = level.Queue()[static_cast<size_t>(top)];
        for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
            // One group may fit the same tile group in several ways, and each way becomes a drop
            // of its own.
            for (const rules::Placement& placement : board.AllPlacements(tileGroup, group.orientation)) {
                if (board.IsClear(state.board, placement) && level.CanDrop(state, column, tileGroup, placement)) {
                    drops.push_back({false, column, tileGroup, placement});
                }
            }
        }
    }
    return drops;
}

// The layout's tile group of a board's flat index.
const rules::LayoutTileGroup& LayoutGroup(const rules::StepLayout& layout, int tileGroup) {
    // Relies on the board numbering tile groups link group by link group. With link groups of 2
    // and 3 tile groups, index 3 passes the first, becomes 1, and gives the second tile group of
    // the second.
    for (const rules::LayoutLinkGroup& linkGroup : layout.linkGroups) {
        if (tileGroup < static_cast<int>(linkGroup.tileGroups.size())) {
            return linkGroup.tileGroups[static_cast<size_t>(tileGroup)];
        }
        tileGroup -= static_cast<int>(linkGroup.tileGroups.size());
    }
    throw std::out_of_range("no such tile group");
}

// Counts tiles, not links, so a tile with several links adds one. With links 4-7, 4-9 and 5-8, a
// group of tiles 4 and 5 yields 2.
int LinkedTiles(const rules::StepBoard& board, const int tileGroup) {
    int linked = 0;
    const int first = board.FirstTileOf(tileGroup);
    for (int tile = first; tile < first + board.TileGroupTileCount(tileGroup); ++tile) {
        bool hasLink = false;
        for (int link = 0; link < board.LinkCount(); ++link) {
            const std::array<int, 2> ends = board.LinkTiles(link);
            hasLink = hasLink || ends[0] == tile || ends[1] == tile;
        }
        linked += hasLink ? 1 : 0;
    }
    return linked;
}

// What the first step holds, which every game plays.
struct FirstStep {
    bool hidden = false;
    bool hub = false;
    bool turned = false;
};

FirstStep FirstStepOf(const rules::StepBoard& board, const rules::StepLayout& layout) {
    FirstStep first;
    for (int group = 0; group < board.TileGroupCount(); ++group) {
        first.hidden = first.hidden || layout.linkGroups[static_cast<size_t>(board.LinkGroupOf(group))].isHidden;
        // The same threshold as the count of hub drops in the test body. If the two drift apart,
        // the test demands drops that it does not count.
        first.hub = first.hub || LinkedTiles(board, group) >= 2;
        first.turned = first.turned || LayoutGroup(layout, group).isTurned;
    }
    return first;
}

// A player of one game: the guided tutorial's moves first, then taps on the box now and then,
// random drops and the autoplay bot's drops mixed.
class Player {
public:
    Player(const std::vector<layoutcheck::ScriptedMove>& script, const int tapPercent, const int randomPercent,
           const std::uint32_t seed)
        : _script(script), _tapPercent(tapPercent), _randomPercent(randomPercent), _random(seed) {}

    // None when no drop fits and the box has closed.
    std::optional<Played> Next(const rules::Level& level, const rules::LevelState& state) {
        const std::vector<Played> drops = LegalDrops(level, state);
        const Played deal{true, 0, 0, {}};
        // The script is followed strictly in order and each entry is used up by one call, whether
        // or not a drop is found for it. No random number is drawn until it is finished.
        if (_scripted < _script.size()) {
            const layoutcheck::ScriptedMove& scripted = _script[_scripted++];
            if (scripted.isDeck) {
                return deal;
            }
            // The script names a column and a tile group but no placement, so the first legal one
            // is taken.
            for (const Played& drop : drops) {
                if (drop.column == scripted.column && drop.tileGroup == scripted.tileGroup) {
                    return drop;
                }
            }
            return std::nullopt;  // the game's tutorial would wait for this move
        }
        // The draw runs from 0 to 99, so 100 percent deals whenever a deal is possible and 0
        // percent only when no drop fits. It is skipped when the drops are empty, so changing the
        // order of these conditions changes every seeded game.
        if (level.CanDeal(state) && (drops.empty() || _random.NextInt(0, 100) < _tapPercent)) {
            return deal;
        }
        if (drops.empty()) {
            return std::nullopt;
        }
        if (_random.NextInt(0, 100) < _randomPercent) {
            return drops[static_cast<size_t>(_random.NextInt(0, static_cast<int>(drops.size())))];
        }
        // The bot draws from this player's generator too, so the seed fixes its choices along with
        // the others.
        const rules::AutoplayDecision bot =
            rules::DecideAutoplay(level, state, [this](const int count) { return _random.NextInt(0, count); });
        switch (bot.kind) {
        case rules::AutoplayDecision::Kind::TAP: return deal;
        case rules::AutoplayDecision::Kind::DROP:
            return Played{false, bot.move.column, bot.move.tileGroup, bot.move.placement};
        case rules::AutoplayDecision::Kind::NONE: break;
        }
        return std::nullopt;
    }

private:
    std::vector<layoutcheck::ScriptedMove> _script;
    size_t _scripted = 0;
    int _tapPercent;
    int _randomPercent;
    hl::Random _random;
};

TEST_P(RulesConformance, GamesPlayAsTheModelSays) {
    const int folder = GetParam();
    const layoutcheck::FolderLoad load = layoutcheck::LoadFolderTemplates(kContent, folder);
    ASSERT_TRUE(load.errors.empty()) << load.errors.front();
    _layouts = load.steps;
    std::vector<rules::StepBoard> boards;
    for (const rules::StepLayout& layout : load.steps) {
        boards.emplace_back(layout);
    }
    // The boards are in step order, and the queue's end rule has to be the game's: here a used-up
    // queue is dealt again, which the coverage counts separately.
    const rules::Level level(boards, load.queue, rules::QueueEnd::DEALS_AGAIN);
    std::vector<std::string> problems;
    const std::vector<layoutcheck::ScriptedMove> script =
        layoutcheck::TutorialScript(folder, load.steps[0], boards[0], problems);
    ASSERT_TRUE(problems.empty()) << problems.front();

    Coverage coverage;
    // The game number sets the mix of taps and random drops: game 1 has 15 and 30 percent, game 2
    // has 30 and 100, game 3 has 0 and 30. What is not random is left to the bot.
    for (int game = 0; game < kGames; ++game) {
        // Seeded before the level starts, so the game's own draws repeat as well. Folder 3, game 7
        // gets 3007; with at most 100 games, two folders never share a seed.
        hl::Random::SetSeed(static_cast<std::uint32_t>(folder * 1000 + game));
        // Game 0 taps the whole queue out first.
        Player player(script, game == 0 ? 100 : (game % 3) * 15, game % 2 == 0 ? 100 : 30,
                      static_cast<std::uint32_t>(folder * 1000 + game));
        ASSERT_TRUE(StartLevel(folder)) << "folder " << folder << ": the level did not start";
        // The old reading still points at the last game's step. A new step at the same address
        // would pass for one already matched.
        _reading = BoardReading();
        rules::LevelState state = level.Start();
        std::vector<std::string> moves;
        // Holds the state and the move list by reference, so each call sees the newest. The result
        // lets the caller stop the whole test at the first difference, since later ones would
        // mostly follow from it.
        const auto check = [&](const std::string& after) {
            coverage.comparisons += 1;
            const std::string difference = FirstDifference(level, state);
            std::string list;
            for (const std::string& move : moves) {
                list += "\n  " + move;
            }
            EXPECT_EQ(difference, "") << "folder " << folder << ", game " << game << ", after " << after
                                      << "; the moves:" << list;
            return difference.empty();
        };
        if (!check("the first deal")) {
            return;
        }
        for (int count = 0; count < kMostMoves && !level.IsWon(state); ++count) {
            // No move is a normal end of the game, not a failure.
            const std::optional<Played> move = player.Next(level, state);
            if (!move) {
                break;
            }
            moves.push_back(Describe(level, state, *move));
            if (move->isDeal) {
                driver().TapBox(*_spawner);
                level.Deal(state);
                Seconds(0.8);
            } else {
                // Taken before the model's drop, which can move the state on to the next step. The
                // wait below therefore uses the links of the step played: four links give 3.4
                // seconds, or 4.6 when the step was completed.
                const rules::StepBoard& board = level.Step(state.step);
                const rules::StepLayout& layout = _layouts[static_cast<size_t>(state.step)];
                const rules::LayoutTileGroup& target = LayoutGroup(layout, move->tileGroup);
                coverage.hubDrops += LinkedTiles(board, move->tileGroup) >= 2 ? 1 : 0;
                coverage.turnedDrops += target.isTurned ? 1 : 0;
                const bool wasUsedUp = state.deck.isUsedUp;
                // The game plays first, while the model still stands at the position the move was
                // chosen for. The model follows, and the wait lets the game's animations catch up.
                DropInGame(move->column, move->tileGroup, move->placement);
                const rules::LevelDrop outcome = level.Drop(state, move->column, move->tileGroup, move->placement);
                coverage.completions += outcome.board.completedLinkGroup ? 1 : 0;
                coverage.bursts += outcome.board.burstTileGroups.empty() ? 0 : 1;
                coverage.reveals += outcome.board.revealedLinkGroups.empty() ? 0 : 1;
                // A completed step that also wins the level was the last one and is left out.
                coverage.stepChanges += outcome.stepCompleted && !level.IsWon(state) ? 1 : 0;
                coverage.dealtAgain += wasUsedUp && outcome.dealtAgain ? 1 : 0;
                // Long enough for the longest colour run, the bursts, the reveals and a step change.
                Seconds(2.0 + 0.35 * board.LinkCount() + (outcome.stepCompleted ? 1.2 : 0.0));
            }
            if (!check(moves.back())) {
                return;
            }
        }
        coverage.usedUp += state.deck.isUsedUp ? 1 : 0;
        coverage.wins += level.IsWon(state) ? 1 : 0;
    }
    // Reached only when no comparison in the folder's games has failed.
    std::cout << "folder " << folder << ": " << coverage.Text() << "\n";
    // Game 0 taps the queue out, unless the tutorial's moves win the level first.
    if (script.size() < static_cast<size_t>(level.RemainingDrops(level.Start()))) {
        EXPECT_GE(coverage.usedUp, 1) << coverage.Text();
    }
    // What every game meets on the first step is met, and a later step is reached.
    const FirstStep first = FirstStepOf(boards[0], load.steps[0]);
    EXPECT_GE(coverage.completions, 1) << coverage.Text();
    // Each of these reads as "if the first step has it, some game must have met it", so a folder
    // without the feature passes.
    EXPECT_TRUE(!first.hidden || coverage.reveals > 0) << coverage.Text();
    EXPECT_TRUE(!first.hub || coverage.hubDrops > 0) << coverage.Text();
    EXPECT_TRUE(!first.turned || coverage.turnedDrops > 0) << coverage.Text();
    // A level with a single step has no change to reach.
    EXPECT_TRUE(level.StepCount() == 1 || coverage.stepChanges > 0) << coverage.Text();
}

std::vector<int> Folders() {
    std::vector<int> folders;
    for (const layoutcheck::DesignEntry& design : layoutcheck::AllDesigns()) {
        folders.push_back(design.folder);
    }
    return folders;
}

// Each folder becomes a test of its own, so one that fails does not stop the others. The name,
// such as folder7, is built from the folder number, which must therefore be unique in the design
// table.
INSTANTIATE_TEST_SUITE_P(EveryFolder, RulesConformance, ::testing::ValuesIn(Folders()),
                         [](const ::testing::TestParamInfo<int>& param) {
                             return "folder" + std::to_string(param.param);
                         });

}  // namespace
