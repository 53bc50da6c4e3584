#pragma once

#include "Rules/BlockGroupData.h"
#include "Rules/Layout.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace huelink::rules {

enum class TileGroupState : std::uint8_t { OPEN, DONE, REMOVED };
enum class LinkGroupState : std::uint8_t { HIDDEN, SHOWN, REMOVED };

// Everything of one step that changes in play. Tiles, links and groups are numbered flat, in
// hierarchy order (see StepBoard).
struct StepState {
    std::vector<ColorType> forcedColor;  // per tile; NONE accepts any colour
    std::vector<ColorType> blockColor;   // per tile; NONE while the tile holds no block
    std::vector<std::uint8_t> linkDone;  // per link
    std::vector<TileGroupState> tileGroups;
    std::vector<LinkGroupState> linkGroups;
};

// One way to hold a block group over a tile group so that all of its tiles are covered:
// blockOfTile[i] is the block that lands on tile i.
struct Placement {
    OrientationType orientation = OrientationType::ROW;  // of the block group
    std::array<int, 3> blockOfTile{0, 0, 0};
    int tileCount = 0;
    std::array<int, 2> overTiles{-1, -1};  // tiles of the step under the other blocks, -1 for none
};

struct DropOutcome {
    bool completedLinkGroup = false;
    std::vector<int> burstTileGroups;  // done groups without links that burst
    std::vector<int> revealedLinkGroups;
};

// The rules of one step's board: which drops a tile group takes, how colours flow along links,
// bursts, completion and unlocking. Built once from a layout; the state lives in StepState.
class StepBoard {
public:
    explicit StepBoard(const StepLayout& layout);

    StepState InitialState() const;

    int TileGroupCount() const { return static_cast<int>(_tileGroups.size()); }
    int LinkGroupCount() const { return static_cast<int>(_linkGroups.size()); }
    int TileCount() const { return static_cast<int>(_tileGroupOfTile.size()); }
    int LinkCount() const { return static_cast<int>(_links.size()); }

    const std::string& TileGroupName(int tileGroup) const { return _tileGroups[static_cast<size_t>(tileGroup)].name; }
    int TileGroupTileCount(int tileGroup) const { return _tileGroups[static_cast<size_t>(tileGroup)].tileCount; }
    int FirstTileOf(int tileGroup) const { return _tileGroups[static_cast<size_t>(tileGroup)].firstTile; }
    int LinkGroupOf(int tileGroup) const { return _tileGroups[static_cast<size_t>(tileGroup)].linkGroup; }
    int TileGroupOfTile(int tile) const { return _tileGroupOfTile[static_cast<size_t>(tile)]; }
    // The two tiles of a link, tile1 first.
    std::array<int, 2> LinkTiles(int link) const {
        return {_links[static_cast<size_t>(link)].tile1, _links[static_cast<size_t>(link)].tile2};
    }
    const std::vector<int>& TileGroupsOf(int linkGroup) const {
        return _linkGroups[static_cast<size_t>(linkGroup)].tileGroups;
    }
    // Flat index of a tile group from its link group and its index inside it.
    int TileGroupIndex(int linkGroup, int indexInLinkGroup) const;

    // The ways a block group of this orientation can cover the tile group whatever the board
    // holds: the other blocks of the group hang over cells that hold no tile of the step.
    const std::vector<Placement>& Placements(int tileGroup, OrientationType orientation) const;
    // Every way a block group of this orientation can lie along the tile group, each with the
    // tiles under its other blocks. The game takes the drop while none of those tiles takes
    // contacts (IsClear): the ways of Placements, and more once the tiles in the way are gone.
    const std::vector<Placement>& AllPlacements(int tileGroup, OrientationType orientation) const;
    // No tile under the placement's other blocks takes contacts: each is burst, or its link group
    // is still hidden.
    bool IsClear(const StepState& state, const Placement& placement) const;

    // The tile group takes the drop: it is open, its link group is shown and every tile with a
    // forced colour gets a block of that colour.
    bool CanTake(const StepState& state, int tileGroup, const BlockGroupData& group, const Placement& placement) const;

    // A valid drop and everything that follows it until the board is still.
    DropOutcome Drop(StepState& state, int tileGroup, const BlockGroupData& group, const Placement& placement) const;

    bool IsComplete(const StepState& state) const;
    int OpenTileGroups(const StepState& state) const;

    // Appends the state's canonical bytes: equal keys mean equal futures.
    void AppendKey(const StepState& state, std::vector<std::uint8_t>& key) const;

private:
    struct TileGroupInfo {
        std::string name;
        int linkGroup = 0;
        int firstTile = 0;
        int tileCount = 0;
        bool hasNoLink = true;
        std::array<std::vector<Placement>, 2> placements;     // by block group orientation
        std::array<std::vector<Placement>, 2> allPlacements;  // the same, whatever lies under the other blocks
    };
    struct LinkGroupInfo {
        bool isHidden = false;
        std::vector<int> tileGroups;
        std::vector<int> unlocks;
    };
    struct LinkInfo {
        int tile1 = 0;
        int tile2 = 0;
    };

    void BuildPlacements(const StepLayout& layout);
    void FillLinks(StepState& state, int firstTile, int tileCount) const;
    ColorType PivotColor(const StepState& state, int tile) const;

    std::vector<TileGroupInfo> _tileGroups;
    std::vector<LinkGroupInfo> _linkGroups;
    std::vector<LinkInfo> _links;
    std::vector<int> _tileGroupOfTile;
    std::vector<std::vector<int>> _linksOfTile;  // registration order of the tile's link group
};

}  // namespace huelink::rules
