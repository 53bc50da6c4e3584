/*
 * Turns a step's layout into flat arrays of link groups, tile groups, tiles and links, then plays
 * drops on them. The constructor numbers everything and works out in advance how a three-block
 * group can lie over each tile group. After that the board stays constant, and what changes is the
 * StepState handed to its methods. A drop needs a Placement that passes IsClear and CanTake before
 * Drop is called, because Drop checks neither. Drop settles the blocks, then either finishes the
 * whole link group or bursts linkless tile groups and sends colours along the links.
 */
#include "Rules/StepBoard.h"

#include <algorithm>
#include <map>
#include <utility>

namespace huelink::rules {

// Numbers run on across link groups in layout order: after a link group with 2 tile groups, the
// next one's tile groups start at 2. _tileGroupOfTile and _linksOfTile grow by one entry per tile,
// so the flat tile number indexes both.
StepBoard::StepBoard(const StepLayout& layout) {
    for (const LayoutLinkGroup& linkGroup : layout.linkGroups) {
        LinkGroupInfo info;
        info.isHidden = linkGroup.isHidden;
        info.unlocks = linkGroup.unlocks;
        const int linkGroupIndex = static_cast<int>(_linkGroups.size());
        // Links name tile groups by position inside their link group; this offset makes the
        // position flat. With firstTileGroup 2, position 1 is tile group 3.
        const int firstTileGroup = static_cast<int>(_tileGroups.size());
        for (const LayoutTileGroup& group : linkGroup.tileGroups) {
            TileGroupInfo groupInfo;
            groupInfo.name = group.name;
            groupInfo.linkGroup = linkGroupIndex;
            groupInfo.firstTile = static_cast<int>(_tileGroupOfTile.size());
            groupInfo.tileCount = static_cast<int>(group.tiles.size());
            info.tileGroups.push_back(static_cast<int>(_tileGroups.size()));
            for (int tile = 0; tile < groupInfo.tileCount; ++tile) {
                _tileGroupOfTile.push_back(static_cast<int>(_tileGroups.size()));
                _linksOfTile.emplace_back();
            }
            _tileGroups.push_back(groupInfo);
        }
        for (const LayoutLink& link : linkGroup.links) {
            // These references stay valid because _tileGroups has stopped growing for this link
            // group; a push_back while they are in use could leave them dangling.
            TileGroupInfo& group1 = _tileGroups[static_cast<size_t>(firstTileGroup + link.tileGroup1)];
            TileGroupInfo& group2 = _tileGroups[static_cast<size_t>(firstTileGroup + link.tileGroup2)];
            const LinkInfo linkInfo{group1.firstTile + link.tile1, group2.firstTile + link.tile2};
            const int linkIndex = static_cast<int>(_links.size());
            _links.push_back(linkInfo);
            // A link is listed at both of its ends, so colour can flow either way. The list order
            // decides the order in which FillLinks starts the fills.
            _linksOfTile[static_cast<size_t>(linkInfo.tile1)].push_back(linkIndex);
            _linksOfTile[static_cast<size_t>(linkInfo.tile2)].push_back(linkIndex);
            group1.hasNoLink = false;
            group2.hasNoLink = false;
        }
        _linkGroups.push_back(info);
    }
    // Runs last because a placement can hang over tiles of any link group, so all tile groups must
    // be numbered first.
    BuildPlacements(layout);
}

// Works in two passes: the first maps each cell to its flat tile number, the second slides the
// three blocks along each tile group. The first pass must walk the layout in the constructor's
// order, or tileIndex would no longer match the numbers given there. Each tile group needs at
// least one tile, since groupCells[0] is read.
void StepBoard::BuildPlacements(const StepLayout& layout) {
    std::map<std::pair<int, int>, int> tileAt;
    std::vector<std::vector<Cell>> cells;
    int tileIndex = 0;
    for (const LayoutLinkGroup& linkGroup : layout.linkGroups) {
        for (const LayoutTileGroup& group : linkGroup.tileGroups) {
            std::vector<Cell> groupCells;
            for (int tile = 0; tile < static_cast<int>(group.tiles.size()); ++tile) {
                const Cell cell = group.TileCell(tile);
                groupCells.push_back(cell);
                // If two tiles share a cell, emplace keeps the first one, yet tileIndex still
                // advances, so later numbers stay right.
                tileAt.emplace(std::make_pair(cell.x, cell.y), tileIndex++);
            }
            cells.push_back(groupCells);
        }
    }
    for (size_t index = 0; index < _tileGroups.size(); ++index) {
        const std::vector<Cell>& groupCells = cells[index];
        for (const OrientationType orientation : {OrientationType::ROW, OrientationType::COLUMN}) {
            const bool alongX = orientation == OrientationType::ROW;
            TileGroupInfo& info = _tileGroups[index];
            // The block group's three cells lie on one line along its orientation; the tile
            // group fits when all its cells lie on that line.
            const int across = alongX ? groupCells[0].y : groupCells[0].x;
            int lowest = alongX ? groupCells[0].x : groupCells[0].y;
            int highest = lowest;
            bool onLine = true;
            for (const Cell& cell : groupCells) {
                const int along = alongX ? cell.x : cell.y;
                onLine = onLine && (alongX ? cell.y : cell.x) == across;
                lowest = std::min(lowest, along);
                highest = std::max(highest, along);
            }
            // Three blocks reach from first to first + 2, so cells more than 2 apart cannot be
            // covered together. A single tile is on a line both ways and gets placements for both
            // orientations.
            if (!onLine || highest - lowest > 2) {
                continue;
            }
            // first: the cell of block 0 along the line.
            for (int first = highest - 2; first <= lowest; ++first) {
                // Tiles at 4 and 5 along the line give first = 3 and first = 4. The former puts
                // blocks 1 and 2 on them and hangs block 0 over cell 3; the latter uses blocks 0
                // and 1 and hangs block 2 over cell 6.
                Placement placement;
                placement.orientation = orientation;
                placement.tileCount = static_cast<int>(groupCells.size());
                std::array<bool, 3> used{false, false, false};
                for (size_t tile = 0; tile < groupCells.size(); ++tile) {
                    const int along = alongX ? groupCells[tile].x : groupCells[tile].y;
                    placement.blockOfTile[tile] = along - first;
                    used[static_cast<size_t>(along - first)] = true;
                }
                // At least one block lies on the group's own tile, so at most two are left over,
                // which is the size of overTiles.
                size_t over = 0;
                for (int block = 0; block < 3; ++block) {
                    if (used[static_cast<size_t>(block)]) {
                        continue;
                    }
                    const int along = first + block;
                    const std::pair<int, int> cell =
                        alongX ? std::make_pair(along, across) : std::make_pair(across, along);
                    const auto it = tileAt.find(cell);
                    if (it != tileAt.end() && over < placement.overTiles.size()) {
                        placement.overTiles[over++] = it->second;
                    }
                }
                // A placement with nothing under its spare blocks goes into both lists; one with a
                // tile there goes into allPlacements alone and depends on IsClear during play.
                if (over == 0) {
                    info.placements[static_cast<size_t>(orientation)].push_back(placement);
                }
                info.allPlacements[static_cast<size_t>(orientation)].push_back(placement);
            }
        }
    }
}

StepState StepBoard::InitialState() const {
    StepState state;
    state.forcedColor.assign(_tileGroupOfTile.size(), ColorType::NONE);
    state.blockColor.assign(_tileGroupOfTile.size(), ColorType::NONE);
    state.linkDone.assign(_links.size(), 0);
    state.tileGroups.assign(_tileGroups.size(), TileGroupState::OPEN);
    // The state's link groups are pushed in board order, so they share the indices of _linkGroups.
    for (const LinkGroupInfo& linkGroup : _linkGroups) {
        state.linkGroups.push_back(linkGroup.isHidden ? LinkGroupState::HIDDEN : LinkGroupState::SHOWN);
    }
    return state;
}

int StepBoard::TileGroupIndex(const int linkGroup, const int indexInLinkGroup) const {
    return _linkGroups[static_cast<size_t>(linkGroup)].tileGroups[static_cast<size_t>(indexInLinkGroup)];
}

const std::vector<Placement>& StepBoard::Placements(const int tileGroup, const OrientationType orientation) const {
    return _tileGroups[static_cast<size_t>(tileGroup)].placements[static_cast<size_t>(orientation)];
}

const std::vector<Placement>& StepBoard::AllPlacements(const int tileGroup, const OrientationType orientation) const {
    return _tileGroups[static_cast<size_t>(tileGroup)].allPlacements[static_cast<size_t>(orientation)];
}

// A DONE tile group still blocks the way; it stops doing so once it is REMOVED, by a burst or with
// its whole link group.
bool StepBoard::IsClear(const StepState& state, const Placement& placement) const {
    for (const int tile : placement.overTiles) {
        if (tile < 0) {
            continue;
        }
        const int group = _tileGroupOfTile[static_cast<size_t>(tile)];
        const int linkGroup = _tileGroups[static_cast<size_t>(group)].linkGroup;
        if (state.tileGroups[static_cast<size_t>(group)] != TileGroupState::REMOVED &&
            state.linkGroups[static_cast<size_t>(linkGroup)] != LinkGroupState::HIDDEN) {
            return false;
        }
    }
    return true;
}

// Looks at the tile group alone; whether the spare blocks have room is for IsClear to answer.
bool StepBoard::CanTake(const StepState& state, const int tileGroup, const BlockGroupData& group,
                        const Placement& placement) const {
    const TileGroupInfo& info = _tileGroups[static_cast<size_t>(tileGroup)];
    if (state.tileGroups[static_cast<size_t>(tileGroup)] != TileGroupState::OPEN ||
        state.linkGroups[static_cast<size_t>(info.linkGroup)] != LinkGroupState::SHOWN) {
        return false;
    }
    for (int tile = 0; tile < info.tileCount; ++tile) {
        const ColorType forced = state.forcedColor[static_cast<size_t>(info.firstTile + tile)];
        // blockOfTile translates from tile to block: with first = 3 in the example of tiles 4 and
        // 5, tile 0 is compared with colors[1], not colors[0].
        const ColorType color = group.colors[static_cast<size_t>(placement.blockOfTile[static_cast<size_t>(tile)])];
        if (forced != ColorType::NONE && forced != color) {
            return false;
        }
    }
    return true;
}

// The block on a tile outranks the colour forced on it, so a fill passing through a tile that
// holds a block takes the block's colour.
ColorType StepBoard::PivotColor(const StepState& state, const int tile) const {
    const ColorType block = state.blockColor[static_cast<size_t>(tile)];
    return block != ColorType::NONE ? block : state.forcedColor[static_cast<size_t>(tile)];
}

// Spreads colour from the dropped tiles through links not yet used. With links 0-1 and 1-2, a red
// block on tile 0 forces red on tile 1 and then on tile 2.
void StepBoard::FillLinks(StepState& state, const int firstTile, const int tileCount) const {
    // Every fill lasts as long as every other, so the fills end in the order in which they
    // started: a first-in first-out walk reproduces the timeline of the chain.
    std::vector<int> reached;
    const auto fillFrom = [&](const int tile) {
        for (const int link : _linksOfTile[static_cast<size_t>(tile)]) {
            if (state.linkDone[static_cast<size_t>(link)] != 0) {
                continue;
            }
            const LinkInfo& info = _links[static_cast<size_t>(link)];
            const int far = info.tile1 == tile ? info.tile2 : info.tile1;
            // A later fill overwrites an earlier one. If dropped tiles 0 (red) and 1 (blue) both
            // link to tile 5, tile 5 ends blue, and its own links then pass on blue.
            state.forcedColor[static_cast<size_t>(far)] = PivotColor(state, tile);
            // Marking the link here uses it once at most, which also ends the walk when links form
            // a loop.
            state.linkDone[static_cast<size_t>(link)] = 1;
            reached.push_back(far);
        }
    };
    // All dropped tiles start their fills before any reached tile goes on, which keeps the walk
    // first-in first-out.
    for (int tile = firstTile; tile < firstTile + tileCount; ++tile) {
        fillFrom(tile);
    }
    // Goes by index because fillFrom appends to reached during the loop, which could invalidate
    // iterators.
    for (size_t head = 0; head < reached.size(); ++head) {
        fillFrom(reached[head]);
    }
}

// Changes the state in place without testing the drop, so CanTake and IsClear must have held for
// the same arguments.
DropOutcome StepBoard::Drop(StepState& state, const int tileGroup, const BlockGroupData& group,
                            const Placement& placement) const {
    DropOutcome outcome;
    const TileGroupInfo& info = _tileGroups[static_cast<size_t>(tileGroup)];
    // Set before the check below, so that the last open tile group of a link group counts as
    // finished.
    state.tileGroups[static_cast<size_t>(tileGroup)] = TileGroupState::DONE;
    for (int tile = 0; tile < info.tileCount; ++tile) {
        state.blockColor[static_cast<size_t>(info.firstTile + tile)] =
            group.colors[static_cast<size_t>(placement.blockOfTile[static_cast<size_t>(tile)])];
    }
    const LinkGroupInfo& linkGroup = _linkGroups[static_cast<size_t>(info.linkGroup)];
    bool allDone = true;
    for (const int member : linkGroup.tileGroups) {
        // Members that burst earlier are REMOVED and count as finished too.
        allDone = allDone && state.tileGroups[static_cast<size_t>(member)] != TileGroupState::OPEN;
    }
    if (allDone) {
        outcome.completedLinkGroup = true;
        state.linkGroups[static_cast<size_t>(info.linkGroup)] = LinkGroupState::REMOVED;
        for (const int member : linkGroup.tileGroups) {
            state.tileGroups[static_cast<size_t>(member)] = TileGroupState::REMOVED;
        }
        for (const int unlock : linkGroup.unlocks) {
            // Just hidden link groups are revealed; one already shown, or finished and REMOVED,
            // keeps its state and is not reported again.
            if (state.linkGroups[static_cast<size_t>(unlock)] == LinkGroupState::HIDDEN) {
                state.linkGroups[static_cast<size_t>(unlock)] = LinkGroupState::SHOWN;
                outcome.revealedLinkGroups.push_back(unlock);
            }
        }
        // The links of a completed group go with it, so its colour flow changes nothing.
        return outcome;
    }
    // Reached while the link group still has open members. A linkless tile group disappears at
    // once and frees its cells, whereas one with links stays DONE until the link group completes.
    for (const int member : linkGroup.tileGroups) {
        if (state.tileGroups[static_cast<size_t>(member)] == TileGroupState::DONE &&
            _tileGroups[static_cast<size_t>(member)].hasNoLink) {
            state.tileGroups[static_cast<size_t>(member)] = TileGroupState::REMOVED;
            outcome.burstTileGroups.push_back(member);
        }
    }
    FillLinks(state, info.firstTile, info.tileCount);
    return outcome;
}

// A link group that is still hidden also counts as unfinished, so each one has to be revealed and
// completed.
bool StepBoard::IsComplete(const StepState& state) const {
    for (const LinkGroupState linkGroup : state.linkGroups) {
        if (linkGroup != LinkGroupState::REMOVED) {
            return false;
        }
    }
    return true;
}

// Tile groups in hidden link groups start OPEN and are counted as well.
int StepBoard::OpenTileGroups(const StepState& state) const {
    int open = 0;
    for (const TileGroupState group : state.tileGroups) {
        open += group == TileGroupState::OPEN ? 1 : 0;
    }
    return open;
}

// Appends to key without clearing it. The state bytes written first settle which later bytes
// follow, so leaving some out cannot make two different states of one board look alike.
void StepBoard::AppendKey(const StepState& state, std::vector<std::uint8_t>& key) const {
    // Blocks and the forced colours of filled tiles no longer matter: a settled block has
    // already filled every link of its tile.
    for (size_t index = 0; index < _linkGroups.size(); ++index) {
        key.push_back(static_cast<std::uint8_t>(state.linkGroups[index]));
    }
    for (size_t index = 0; index < _tileGroups.size(); ++index) {
        const TileGroupState groupState = state.tileGroups[index];
        key.push_back(static_cast<std::uint8_t>(groupState));
        // Forced colours are written for open tile groups only, as they still limit coming drops.
        if (groupState != TileGroupState::OPEN) {
            continue;
        }
        const TileGroupInfo& info = _tileGroups[index];
        for (int tile = info.firstTile; tile < info.firstTile + info.tileCount; ++tile) {
            key.push_back(static_cast<std::uint8_t>(state.forcedColor[static_cast<size_t>(tile)]));
        }
    }
    for (size_t link = 0; link < _links.size(); ++link) {
        // Both ends of a link lie in the same link group, so looking up tile1 is enough.
        const int linkGroup =
            _tileGroups[static_cast<size_t>(_tileGroupOfTile[static_cast<size_t>(_links[link].tile1)])].linkGroup;
        if (state.linkGroups[static_cast<size_t>(linkGroup)] != LinkGroupState::REMOVED) {
            key.push_back(state.linkDone[link]);
        }
    }
}

}  // namespace huelink::rules
