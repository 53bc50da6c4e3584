#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <utility>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "BoardReading.h"
#include "Driver.h"
#include "Rules/AutoplayPlanner.h"
#include "engine/core/Random.h"
#include "engine/scene/Ref.h"

namespace hl {
class Runtime;
class RectTransform;
}  // namespace hl

namespace huelink {

class BlockGroupController;
class SpawnerController;
class TileGroupController;

// The finger of the autoplay bot: each frame it looks at the game and moves
// the scripted pointer as a player would.
class AutoplayMoves {
public:
    enum class Outcome { None, Moved, Won, Lost };

    AutoplayMoves(hl::Runtime& runtime, std::uint32_t seed);

    // Called once a frame, after the frame ran.
    Outcome Step();
    // Presses continue or retry on the end screen just reported.
    void LeaveLevel();

private:
    enum class Phase { Idle, Dragging, Settling };

    // A top of the deck: its group and, for each block of the model's group, the group's block.
    struct Top {
        hl::Ref<BlockGroupController> group;
        std::array<int, 3> blocks{0, 1, 2};
    };

    Outcome StepInGame();
    // Reads the step on the board into the rules model when it is new.
    bool ReadStep(const SpawnerController& spawner);
    // What the bot sees of the deck and may play, in the model's terms.
    rules::AutoplayView View(const SpawnerController& spawner, std::array<Top, rules::kDeckColumns>& tops) const;
    bool StartDrag();
    void Drag();
    bool TapBox(bool forPurchase);
    bool PressGiveUp();
    void Click(const glm::vec2& screen);
    void ClickRect(hl::RectTransform& rect);
    void WaitFor(double seconds);
    bool Waiting() const;

    hl::Runtime& _runtime;
    hl::Random _random;
    Phase _phase = Phase::Idle;
    double _waitUntil = 0.0;
    hl::Ref<BlockGroupController> _dragged;
    hl::Ref<TileGroupController> _target;
    int _firstBlock = 0;  // the dragged group's block that goes on the target's first tile
    Steering _finger{glm::vec2(0.0f), 0.0f};
    bool _reported = false;
    bool _menuSeen = false;
    double _inGameSince = -1.0;  // game time the level's play began; -1 outside play
    // Pairs of block group and tile group that a drop refused on this board.
    std::set<std::pair<const void*, const void*>> _refused;
    BoardReading _reading;  // the step on the board
};

}  // namespace huelink
