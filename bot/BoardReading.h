#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "Rules/BlockGroupData.h"
#include "Rules/Layout.h"
#include "Rules/StepBoard.h"
#include "engine/scene/Ref.h"

namespace hl {
class Transform;
}

namespace huelink {

class BlockGroupController;
class LinkController;
class LinkGroupController;
class StepController;
class TileController;
class TileGroupController;

// The step on the board in the rules model's terms: its layout, and the state of its tiles,
// links and groups as the game has them now. Link groups, tile groups, tiles and links are
// numbered as the model numbers them: in hierarchy order under the step's root.
class BoardReading {
public:
    // Reads the layout from the step's objects, where they will stand once the step has settled
    // and its hidden link groups have risen, on a grid of `pitch`. Read it before the first drop:
    // burst tiles are gone from the scene. False, with the reason, when the objects make no layout.
    bool Read(const StepController& step, float pitch, std::string& error);
    // Finds the step's objects for a layout read elsewhere (from the step's template); false, with
    // the reason, when the counts differ.
    bool Match(const StepController& step, const rules::StepLayout& layout, std::string& error);

    const StepController* Step() const { return _step; }
    const rules::StepLayout& Layout() const { return _layout; }
    const rules::StepBoard& Board() const { return *_board; }

    // The state as the scene stands. A hidden link group counts as shown once its tiles take
    // contacts; a tile group is burst once its link group has let it go; a tile holds the block
    // it records.
    rules::StepState State() const;

    hl::Ref<TileGroupController> TileGroup(int index) const { return _tileGroups[static_cast<size_t>(index)]; }
    int TileGroupCount() const { return static_cast<int>(_tileGroups.size()); }

private:
    struct Walked;
    bool Walk(const StepController& step, Walked& walked, std::string& error);

    const StepController* _step = nullptr;
    rules::StepLayout _layout;
    std::unique_ptr<rules::StepBoard> _board;
    std::vector<hl::Ref<LinkGroupController>> _linkGroups;
    std::vector<hl::Ref<TileGroupController>> _tileGroups;
    std::vector<hl::Ref<TileController>> _tiles;
    std::vector<hl::Ref<LinkController>> _links;
};

// A deck group as the player sees it: its colours in the order its blocks stand along it (a
// group turned half a turn reads the other way round), and for each of them the index of its
// block among the group's blocks. False when the group does not hold three blocks.
bool ReadBlockGroup(const BlockGroupController& group, rules::BlockGroupData& data, std::array<int, 3>& blocks);

// Where each block of a group stands from the group's centre on the board's plane (x, z) while
// it is held, turned as the group stands now; in the order of the group's blocks.
std::vector<glm::vec2> HeldOffsets(const BlockGroupController& group);

// The distance between two blocks of a held group, on the board's plane.
float HeldPitch(const BlockGroupController& group);

}  // namespace huelink
