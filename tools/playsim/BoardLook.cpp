/*
 * Answers questions about the current step without changing the game state: which drops are legal,
 * which open tile groups can no longer be filled, and what one drop would do. LookAt plays the
 * drop on a copy of the board, then compares the copy with the board before it, running
 * DeadTileGroups on both. ServedByTop and Fits take the board as a separate argument, so callers
 * can ask about the board as it would stand after a drop.
 */
#include "BoardLook.h"

#include <algorithm>

namespace playsim {

using namespace huelink;

using layoutcheck::Move;
using layoutcheck::MoveKind;
using rules::Level;
using rules::LevelState;
using rules::Placement;
using rules::StepBoard;
using rules::StepState;
using rules::TileGroupState;

std::vector<Move> ValidDrops(const Level& level, const LevelState& state) {
    std::vector<Move> drops;
    // A won level offers no drops, and returning here keeps the step lookup below from running for
    // it.
    if (level.IsWon(state)) {
        return drops;
    }
    const StepBoard& board = level.Step(state.step);
    for (int column = 0; column < rules::kDeckColumns; ++column) {
        const int top = state.deck.Top(column);
        // A negative top marks an empty column; cast to size_t for the queue lookup it would
        // become a huge index.
        if (top < 0) {
            continue;
        }
        const OrientationType orientation = level.Queue()[static_cast<size_t>(top)].orientation;
        for (int tileGroup = 0; tileGroup < board.TileGroupCount(); ++tileGroup) {
            for (const Placement& placement : board.Placements(tileGroup, orientation)) {
                if (level.CanDrop(state, column, tileGroup, placement)) {
                    drops.push_back(Move{MoveKind::DROP, column, tileGroup, placement});
                }
            }
        }
    }
    return drops;
}

int DeadTileGroups(const StepBoard& board, const StepState& state) {
    int dead = 0;
    for (int group = 0; group < board.TileGroupCount(); ++group) {
        if (state.tileGroups[static_cast<size_t>(group)] != TileGroupState::OPEN) {
            continue;
        }
        const int first = board.FirstTileOf(group);
        const int count = board.TileGroupTileCount(group);
        bool clash = false;
        for (int a = first; a < first + count && !clash; ++a) {
            for (int b = a + 1; b < first + count && !clash; ++b) {
                const ColorType colour = state.forcedColor[static_cast<size_t>(a)];
                // Two uncoloured tiles are no clash, hence the NONE test. With one colour on tiles
                // 6 and 8 and NONE on 7, a = 6 passes b = 7 and clashes at b = 8; that ends both
                // loops, so a group counts once.
                clash = colour != ColorType::NONE && colour == state.forcedColor[static_cast<size_t>(b)];
            }
        }
        dead += clash ? 1 : 0;
    }
    return dead;
}

bool Fits(const StepBoard& step, const StepState& board, const int tileGroup, const rules::BlockGroupData& group) {
    for (const Placement& placement : step.Placements(tileGroup, group.orientation)) {
        if (step.CanTake(board, tileGroup, group, placement)) {
            return true;
        }
    }
    return false;
}

// Deck and step come from state, while the fit is judged on board. After a hypothetical drop,
// state still shows the group just played on top of its column, so that column is passed as skip.
bool ServedByTop(const Level& level, const LevelState& state, const StepState& board, const int tileGroup,
                 const int skip) {
    const StepBoard& step = level.Step(state.step);
    for (int column = 0; column < rules::kDeckColumns; ++column) {
        const int top = state.deck.Top(column);
        if (column != skip && top >= 0 && Fits(step, board, tileGroup, level.Queue()[static_cast<size_t>(top)])) {
            return true;
        }
    }
    return false;
}

DropLook LookAt(const Level& level, const LevelState& state, const Move& move) {
    DropLook look;
    look.move = move;
    const StepBoard& board = level.Step(state.step);
    // The move must be a drop from a column that has a top, since the index is not checked here.
    const rules::BlockGroupData& group = level.Queue()[static_cast<size_t>(state.deck.Top(move.column))];
    look.after = state.board;
    look.outcome = board.Drop(look.after, move.tileGroup, group, move.placement);
    look.clearsStep = board.IsComplete(look.after);
    // This is the net change, held at zero: 1 dead group before and 3 after give 2, while 2 before
    // and 1 after give 0.
    look.newDead = std::max(0, DeadTileGroups(board, look.after) - DeadTileGroups(board, state.board));
    const int first = board.FirstTileOf(move.tileGroup);
    for (int tile = first; tile < first + board.TileGroupTileCount(move.tileGroup); ++tile) {
        // The colours are read from the board before the drop, the ones the placed group had to
        // match.
        look.forcedFilled += state.board.forcedColor[static_cast<size_t>(tile)] != ColorType::NONE ? 1 : 0;
    }
    for (int other = 0; other < board.TileGroupCount(); ++other) {
        if (look.after.tileGroups[static_cast<size_t>(other)] != TileGroupState::OPEN) {
            continue;
        }
        const int start = board.FirstTileOf(other);
        int changed = 0;
        for (int tile = start; tile < start + board.TileGroupTileCount(other); ++tile) {
            const size_t at = static_cast<size_t>(tile);
            changed += look.after.forcedColor[at] != state.board.forcedColor[at] ? 1 : 0;
        }
        if (changed > 0) {
            look.newlyForced += changed;
            look.forcedGroups.push_back(other);
        }
    }
    return look;
}

}  // namespace playsim
