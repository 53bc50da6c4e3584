/*
 * Plays a level as a pure model: Level keeps the steps and the queue, while all progress lives in
 * the LevelState that the caller passes in, so one Level can serve many states. Start makes the
 * first state, CanDrop must approve a move before Drop carries it out, and Drop moves on to the
 * next step and refills an emptied deck.
 */
#include "Rules/Level.h"

namespace huelink::rules {

bool DeckState::IsEmpty() const { return columns[0].empty() && columns[1].empty() && columns[2].empty(); }

// Gives a queue position, not a group; look it up in the queue.
int DeckState::Top(const int column) const {
    const std::vector<int>& stack = columns[static_cast<size_t>(column)];
    return stack.empty() ? -1 : stack.back();
}

int DeckState::GroupCount() const {
    return static_cast<int>(columns[0].size() + columns[1].size() + columns[2].size());
}

Level::Level(const std::vector<StepBoard>& steps, const std::vector<BlockGroupData>& queue, const QueueEnd queueEnd)
    : _steps(steps), _queue(queue), _queueEnd(queueEnd) {
    // Sums from the back: steps of 4, 3 and 5 tile groups give 12, 8, 5, 0. The extra 0 lets
    // RemainingDrops read step + 1 in the last step.
    _tileGroupsFrom.assign(_steps.size() + 1, 0);
    for (int step = StepCount() - 1; step >= 0; --step) {
        _tileGroupsFrom[static_cast<size_t>(step)] =
            _tileGroupsFrom[static_cast<size_t>(step) + 1] + _steps[static_cast<size_t>(step)].TileGroupCount();
    }
}

LevelState Level::Start() const {
    LevelState state;
    if (!_steps.empty()) {
        state.board = _steps[0].InitialState();
    }
    Deal(state);
    return state;
}

// `isUsedUp` is needed besides the index, because DEALS_AGAIN sets the index back to 0 while the
// box stays closed.
bool Level::CanDeal(const LevelState& state) const {
    return !state.deck.isUsedUp && state.deck.nextIndex < static_cast<int>(_queue.size());
}

// A queue of 7 deals positions 0 to 2, 3 to 5, then 6 alone on column 0. The box closes with the
// deal that reaches the end, not with the tap after it.
void Level::Deal(LevelState& state) const {
    for (int offset = 0; offset < kDeckColumns; ++offset) {
        const int position = state.deck.nextIndex + offset;
        if (position < static_cast<int>(_queue.size())) {
            state.deck.columns[static_cast<size_t>(position % kDeckColumns)].push_back(position);
        }
    }
    state.deck.nextIndex += kDeckColumns;
    if (state.deck.nextIndex >= static_cast<int>(_queue.size())) {
        state.deck.isUsedUp = true;
        if (_queueEnd == QueueEnd::DEALS_AGAIN) {
            state.deck.nextIndex = 0;
        }
    }
}

bool Level::CanDrop(const LevelState& state, const int column, const int tileGroup, const Placement& placement) const {
    // A won level has no current step, so this must come before Step().
    if (IsWon(state) || column < 0 || column >= kDeckColumns) {
        return false;
    }
    const int top = state.deck.Top(column);
    if (top < 0 || _queue[static_cast<size_t>(top)].orientation != placement.orientation) {
        return false;
    }
    return Step(state.step).CanTake(state.board, tileGroup, _queue[static_cast<size_t>(top)], placement);
}

LevelDrop Level::Drop(LevelState& state, const int column, const int tileGroup, const Placement& placement) const {
    LevelDrop result;
    // Requires a non-empty column; the top is read before it is popped.
    const int top = state.deck.Top(column);
    state.deck.columns[static_cast<size_t>(column)].pop_back();
    const StepBoard& board = Step(state.step);
    result.board = board.Drop(state.board, tileGroup, _queue[static_cast<size_t>(top)], placement);
    if (board.IsComplete(state.board)) {
        result.stepCompleted = true;
        ++state.step;
        // `step` has already moved on, so IsWon keeps Step() from indexing past the last step.
        state.board = IsWon(state) ? StepState{} : Step(state.step).InitialState();
    }
    // The deck deals again when the drop took its last group. After the winning drop that deal
    // only feeds the payout, so it is left out.
    const bool dealsAgain = CanDeal(state) || _queueEnd == QueueEnd::DEALS_AGAIN;
    if (!IsWon(state) && state.deck.IsEmpty() && dealsAgain) {
        Deal(state);
        result.dealtAgain = true;
    }
    return result;
}

int Level::RemainingDrops(const LevelState& state) const {
    if (IsWon(state)) {
        return 0;
    }
    return Step(state.step).OpenTileGroups(state.board) + _tileGroupsFrom[static_cast<size_t>(state.step) + 1];
}

}  // namespace huelink::rules
