#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "Rules/BlockGroupData.h"
#include "Rules/Level.h"
#include "Rules/StepBoard.h"

namespace huelink::rules {

// The choices of the autoplay bot, over the rules model. The bot looks one move ahead, as a
// careful player would: it sees the board and the tops of the deck's columns and remembers the
// groups dealt so far, never the groups still in the box. A drop forces colours along its tiles'
// links; the bot avoids forcing two tiles of one tile group to the same colour (no group of three
// colours can fill it), likes drops that complete a link group or fill forced tiles, and prefers
// forced colours that a visible top can take, or that dealt groups often had.

// What the bot sees and remembers when it chooses.
struct AutoplayView {
    std::array<std::optional<BlockGroupData>, kDeckColumns> tops;  // each column's top, when it shows its colours
    std::vector<BlockGroupData> seen;                              // the groups dealt so far, as they were dealt
    int queueLeft = 0;                                             // groups still in the box
    bool canTap = false;                                           // a tap on the box deals
    std::vector<std::pair<int, int>> barred;                       // (column, tile group) drops not to try
};

struct AutoplayMove {
    int column = 0;
    int tileGroup = 0;
    Placement placement;
};

struct AutoplayChoice {
    std::vector<AutoplayMove> best;  // the drops that score best, in the order they were looked at
    int score = 0;                   // their score
    bool tapFirst = false;           // a tap on the box is worth more than any drop
};

constexpr int kAutoplayDooms = -1000;  // a drop that leaves a tile group nothing can fill

// The bot's best drops on the board as it stands; no drop when `best` is empty. The bot takes one
// of them at random (best[random below best.size()]), unless it taps first. It never buys a bonus
// box through this choice: that, and giving up, are left to its caller.
AutoplayChoice ChooseAutoplayMove(const StepBoard& board, const StepState& state, const AutoplayView& view);

// What the bot would see of a level played by the model: every top, the groups dealt so far, the
// box while it deals.
AutoplayView ViewOf(const Level& level, const LevelState& state);

struct AutoplayDecision {
    enum class Kind : std::uint8_t { DROP, TAP, NONE };
    Kind kind = Kind::NONE;
    AutoplayMove move;  // of a drop
};

// The bot's next move in a level that the model plays, made as the bot makes it in the game: a
// tap on the box when the box deals and nothing better fits, else one of the best drops, taken
// with `pickBelow(count)` (a number from 0 up to count - 1 drawn from the caller's seeded
// generator, so that a seed repeats a game). None when no drop fits and the box has closed: the
// bot would buy a bonus box or give up.
AutoplayDecision DecideAutoplay(const Level& level, const LevelState& state, const std::function<int(int)>& pickBelow);

}  // namespace huelink::rules
