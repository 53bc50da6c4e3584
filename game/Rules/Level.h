#pragma once

#include "Rules/BlockGroupData.h"
#include "Rules/StepBoard.h"

#include <array>
#include <cstdint>
#include <vector>

namespace huelink::rules {

// The deck's columns; a deal puts one group on each, queue position i on column i mod 3.
constexpr int kDeckColumns = 3;

// The deck columns as queue positions, bottom first; only the last of a column can be dragged.
struct DeckState {
    int nextIndex = 0;  // queue position of the next deal's first group
    std::array<std::vector<int>, kDeckColumns> columns;
    bool isUsedUp = false;  // a deal has used the queue up: the box has closed

    bool IsEmpty() const;
    int Top(int column) const;  // -1 for an empty column
    int GroupCount() const;
};

struct LevelState {
    int step = 0;
    StepState board;
    DeckState deck;
};

struct LevelDrop {
    DropOutcome board;
    bool stepCompleted = false;
    bool dealtAgain = false;  // the drop emptied the deck and it dealt at once
};

// What the deck does once a deal has used its queue up.
enum class QueueEnd : std::uint8_t {
    // The box closes and nothing more comes: what the bonus box or a second round of the queue
    // would bring is not counted on. The layout tools prove and measure with this.
    CLOSES,
    // As the game plays it: the box closes, the queue position goes back to 0, and a drop that
    // empties the deck still deals, the queue again from that position.
    DEALS_AGAIN,
};

// A whole level: its steps in order and one queue that serves them all; the deck carries over
// from step to step. No bonus box is bought and no bonus is used.
class Level {
public:
    Level(const std::vector<StepBoard>& steps, const std::vector<BlockGroupData>& queue,
          QueueEnd queueEnd = QueueEnd::CLOSES);

    // The state once the box has opened and dealt its first three groups.
    LevelState Start() const;

    int StepCount() const { return static_cast<int>(_steps.size()); }
    const StepBoard& Step(int step) const { return _steps[static_cast<size_t>(step)]; }
    const std::vector<BlockGroupData>& Queue() const { return _queue; }
    bool IsWon(const LevelState& state) const { return state.step >= StepCount(); }

    // A tap on the box deals until a deal has used the queue up; then the box has closed.
    bool CanDeal(const LevelState& state) const;
    void Deal(LevelState& state) const;

    bool CanDrop(const LevelState& state, int column, int tileGroup, const Placement& placement) const;
    LevelDrop Drop(LevelState& state, int column, int tileGroup, const Placement& placement) const;

    // Tile groups still to be filled in this step and the steps after it.
    int RemainingDrops(const LevelState& state) const;

private:
    std::vector<StepBoard> _steps;
    std::vector<BlockGroupData> _queue;
    QueueEnd _queueEnd = QueueEnd::CLOSES;
    std::vector<int> _tileGroupsFrom;  // tile groups of step i and every later step
};

}  // namespace huelink::rules
