/*
 * Turns the places of a board's objects into grid layouts and checks a finished layout for
 * mistakes. CellAtPoint snaps a point to a cell, PlaceTileGroup reads a group's orientation, turn
 * and position from its cells, and TileCell goes back the other way, from those values to each
 * tile's cell. ValidateLayout runs the checks in two rounds, each check appending to one shared
 * list of problems, so that a single call can report many mistakes. The checks that compare cells
 * get them through TileCell, so they depend on its rule for turned groups.
 */
#include "Rules/Layout.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <utility>

namespace huelink::rules {

// A turned group counts its offsets from the far end, while `position` stays the left or top cell.
// A turned ROW of three at (2, 5) has tile 0 at offset 2, cell (4, 5), and tile 2 at (2, 5).
Cell LayoutTileGroup::TileCell(const int tile) const {
    const int count = static_cast<int>(tiles.size());
    const int offset = isTurned ? count - 1 - tile : tile;
    if (orientation == OrientationType::ROW) {
        return Cell{position.x + offset, position.y};
    }
    return Cell{position.x, position.y + offset};
}

// `z` is negated because rows grow towards the deck while z grows away from it. The nearest cell
// is written even when the result is false, so callers must look at the result first. With a pitch
// of 2, x = 4.02 gives column 2.01, which passes as column 2; x = 4.1 gives 2.05, which fails. The
// pitch is a divisor and must not be zero.
bool CellAtPoint(const float x, const float z, const float pitch, Cell& cell) {
    const float column = x / pitch;
    const float row = -z / pitch;
    cell = Cell{static_cast<int>(std::lround(column)), static_cast<int>(std::lround(row))};
    return std::abs(column - static_cast<float>(cell.x)) <= kGridTolerance &&
           std::abs(row - static_cast<float>(cell.y)) <= kGridTolerance;
}

// The inverse of TileCell for two or more tiles. When it returns false, `group` is left as it was.
bool PlaceTileGroup(const std::vector<Cell>& cells, const float yawDegrees, LayoutTileGroup& group) {
    if (cells.empty()) {
        return true;  // the layout check reports the empty group
    }
    if (cells.size() == 1) {
        // One cell has no direction, so the yaw decides, within one degree. The angle is expected
        // in the range 0 to 360: a quarter turn given as -90 matches neither test and reads as a
        // ROW.
        const bool column = std::abs(yawDegrees - 90.0f) < 1.0f || std::abs(yawDegrees - 270.0f) < 1.0f;
        group.orientation = column ? OrientationType::COLUMN : OrientationType::ROW;
        group.position = cells[0];
        return true;
    }
    // The first two cells set the direction, and each cell must then lie a whole number of those
    // steps from the first. Cells (2, 5), (3, 5), (5, 5) fail at the third, which would have to be
    // (4, 5). A diagonal or repeated second cell fails at once, since its step does not have
    // length 1.
    const Cell step{cells[1].x - cells[0].x, cells[1].y - cells[0].y};
    bool line = std::abs(step.x) + std::abs(step.y) == 1;
    for (size_t i = 0; i < cells.size() && line; ++i) {
        const int k = static_cast<int>(i);
        line = cells[i] == Cell{cells[0].x + step.x * k, cells[0].y + step.y * k};
    }
    if (!line) {
        return false;
    }
    group.orientation = step.y == 0 ? OrientationType::ROW : OrientationType::COLUMN;
    group.isTurned = step.x < 0 || step.y < 0;
    // The position must be the left or top cell, which is the last one when the tiles run
    // backwards. Cells (4, 5), (3, 5), (2, 5) give a turned ROW at (2, 5), and TileCell(0) leads
    // back to (4, 5).
    group.position = group.isTurned ? cells.back() : cells.front();
    return true;
}

namespace {

// Names and cells are gathered over the whole step, so two tile groups clash even when they belong
// to different link groups.
void CheckTileGroups(const StepLayout& layout, std::vector<LayoutProblem>& problems) {
    std::set<std::string> names;
    std::map<std::pair<int, int>, std::string> occupied;
    int minX = 0;
    int minY = 0;
    int maxX = 0;
    int maxY = 0;
    bool any = false;
    for (const LayoutLinkGroup& linkGroup : layout.linkGroups) {
        for (const LayoutTileGroup& group : linkGroup.tileGroups) {
            if (!names.insert(group.name).second) {
                problems.push_back({group.sourceLine, "tile group '" + group.name + "' is defined twice"});
            }
            const int count = static_cast<int>(group.tiles.size());
            if (count < 1 || count > 3) {
                problems.push_back({group.sourceLine, "tile group '" + group.name + "' has " + std::to_string(count) +
                                                          " tiles; 1 to 3 allowed"});
                // A group with a wrong tile count puts no cells in the map and does not widen the
                // bounds, so it causes no further messages here.
                continue;
            }
            for (int tile = 0; tile < count; ++tile) {
                const Cell cell = group.TileCell(tile);
                // emplace keeps the first owner of a cell, so a later tile there finds that
                // owner's name in `it` for the message.
                const auto [it, inserted] = occupied.emplace(std::make_pair(cell.x, cell.y), group.name);
                if (!inserted) {
                    problems.push_back({group.sourceLine, "tile group '" + group.name + "' overlaps '" + it->second +
                                                              "' at cell " + std::to_string(cell.x) + " " +
                                                              std::to_string(cell.y)});
                }
                // The bounds start from the first real cell, not from 0, 0; otherwise a board
                // lying wholly at x = 10 to 12 would measure 13 columns instead of 3.
                if (!any) {
                    minX = maxX = cell.x;
                    minY = maxY = cell.y;
                    any = true;
                }
                minX = std::min(minX, cell.x);
                maxX = std::max(maxX, cell.x);
                minY = std::min(minY, cell.y);
                maxY = std::max(maxY, cell.y);
            }
        }
    }
    // Both ends count, hence the + 1: columns -3 to 3 are 7 wide and still fit. Only the span
    // matters, so coordinates may be negative.
    if (any && (maxX - minX + 1 > kBoardMaxWidth || maxY - minY + 1 > kBoardMaxHeight)) {
        problems.push_back({0, "the board spans " + std::to_string(maxX - minX + 1) + " x " +
                                   std::to_string(maxY - minY + 1) + " cells; at most " +
                                   std::to_string(kBoardMaxWidth) + " x " + std::to_string(kBoardMaxHeight) +
                                   " fit the view"});
    }
}

// The group index is tested first because the tile test indexes with it.
bool TileExists(const LayoutLinkGroup& linkGroup, const int tileGroup, const int tile) {
    if (tileGroup < 0 || tileGroup >= static_cast<int>(linkGroup.tileGroups.size())) {
        return false;
    }
    return tile >= 0 && tile < static_cast<int>(linkGroup.tileGroups[static_cast<size_t>(tileGroup)].tiles.size());
}

void CheckLinks(const LayoutLinkGroup& linkGroup, std::vector<LayoutProblem>& problems) {
    for (const LayoutLink& link : linkGroup.links) {
        if (!TileExists(linkGroup, link.tileGroup1, link.tile1) ||
            !TileExists(linkGroup, link.tileGroup2, link.tile2)) {
            problems.push_back(
                {link.sourceLine, "link names a tile that link group '" + linkGroup.name + "' does not have"});
        } else if (link.tileGroup1 == link.tileGroup2) {
            problems.push_back({link.sourceLine, "link joins two tiles of the same tile group"});
        }
    }
}

// Tile groups of different link groups keep a free cell between them, also across a corner, so
// that on the screen two groups never read as one.
void CheckSpacing(const StepLayout& layout, std::vector<LayoutProblem>& problems) {
    // `second` starts after `first`, so each pair of link groups is compared once, and groups
    // within one link group may touch.
    for (size_t first = 0; first < layout.linkGroups.size(); ++first) {
        for (size_t second = first + 1; second < layout.linkGroups.size(); ++second) {
            for (const LayoutTileGroup& a : layout.linkGroups[first].tileGroups) {
                for (const LayoutTileGroup& b : layout.linkGroups[second].tileGroups) {
                    // One pair of touching tiles ends both loops, giving one problem per pair of
                    // groups.
                    bool touching = false;
                    for (int i = 0; i < static_cast<int>(a.tiles.size()) && !touching; ++i) {
                        for (int j = 0; j < static_cast<int>(b.tiles.size()) && !touching; ++j) {
                            const Cell ca = a.TileCell(i);
                            const Cell cb = b.TileCell(j);
                            // Tiles touch when both distances are below 2: (2, 3) and (3, 4) touch
                            // across a corner, while (2, 3) and (4, 3) have column 3 free between
                            // them.
                            touching = std::abs(ca.x - cb.x) < 2 && std::abs(ca.y - cb.y) < 2;
                        }
                    }
                    if (touching) {
                        problems.push_back(
                            {b.sourceLine, "tile group '" + b.name + "' touches '" + a.name +
                                               "' of another link group: leave a free cell between them"});
                    }
                }
            }
        }
    }
}

// A link is drawn as a straight bar between the centres of its tiles: it needs a free cell
// between them and must not run over another tile.
void CheckLinkBars(const StepLayout& layout, std::vector<LayoutProblem>& problems) {
    std::map<std::pair<int, int>, std::string> occupied;
    for (const LayoutLinkGroup& linkGroup : layout.linkGroups) {
        for (const LayoutTileGroup& group : linkGroup.tileGroups) {
            for (int tile = 0; tile < static_cast<int>(group.tiles.size()); ++tile) {
                const Cell cell = group.TileCell(tile);
                occupied.emplace(std::make_pair(cell.x, cell.y), group.name);
            }
        }
    }
    for (const LayoutLinkGroup& linkGroup : layout.linkGroups) {
        for (const LayoutLink& link : linkGroup.links) {
            if (!TileExists(linkGroup, link.tileGroup1, link.tile1) ||
                !TileExists(linkGroup, link.tileGroup2, link.tile2)) {
                continue;
            }
            const Cell from = linkGroup.tileGroups[static_cast<size_t>(link.tileGroup1)].TileCell(link.tile1);
            const Cell to = linkGroup.tileGroups[static_cast<size_t>(link.tileGroup2)].TileCell(link.tile2);
            // Diagonal neighbours count as touching too, by the same distance rule as in
            // CheckSpacing.
            if (std::abs(from.x - to.x) < 2 && std::abs(from.y - to.y) < 2) {
                problems.push_back(
                    {link.sourceLine, "link joins touching tiles: its bar needs a free cell between them"});
                continue;
            }
            // The bar is tested at 63 points between its ends. On a board within the size limit
            // the centres are at most 8 cells apart along an axis, so neighbouring points differ
            // by at most an eighth of a cell on each axis.
            constexpr int kSamples = 64;
            for (int sample = 1; sample < kSamples; ++sample) {
                const double t = static_cast<double>(sample) / kSamples;
                const double x = from.x + (to.x - from.x) * t;
                const double y = from.y + (to.y - from.y) * t;
                const int cellX = static_cast<int>(std::lround(x));
                const int cellY = static_cast<int>(std::lround(y));
                // The end cells hold the link's own tiles and would otherwise be reported. Other
                // tiles of the two joined groups are not exempt.
                if ((cellX == from.x && cellY == from.y) || (cellX == to.x && cellY == to.y)) {
                    continue;
                }
                // A bar from (0, 0) to (4, 3) passes (0.625, 0.469), which rounds to cell (1, 0)
                // but lies 0.469 from its centre line, so a tile there is only grazed. A bar from
                // (0, 0) to (2, 0) passes (1, 0) exactly and hits a tile there.
                const auto it = occupied.find({cellX, cellY});
                // Grazing a corner is fine; running over the tile is not.
                if (it != occupied.end() && std::abs(x - cellX) < 0.4 && std::abs(y - cellY) < 0.4) {
                    problems.push_back({link.sourceLine, "link runs over tile group '" + it->second + "'"});
                    break;
                }
            }
        }
    }
}

void CheckLinkGroups(const StepLayout& layout, std::vector<LayoutProblem>& problems) {
    if (layout.linkGroups.empty()) {
        problems.push_back({0, "the step has no link group"});
        return;
    }
    const int count = static_cast<int>(layout.linkGroups.size());
    std::set<std::string> names;
    // Marks the groups that some other group's list reveals; a group that names itself does not
    // count.
    std::vector<bool> unlocked(layout.linkGroups.size(), false);
    for (int index = 0; index < count; ++index) {
        const LayoutLinkGroup& linkGroup = layout.linkGroups[static_cast<size_t>(index)];
        if (!names.insert(linkGroup.name).second) {
            problems.push_back({linkGroup.sourceLine, "link group '" + linkGroup.name + "' is defined twice"});
        }
        if (linkGroup.tileGroups.empty()) {
            problems.push_back({linkGroup.sourceLine, "link group '" + linkGroup.name + "' has no tile group"});
        }
        for (const int target : linkGroup.unlocks) {
            if (target < 0 || target >= count) {
                problems.push_back({linkGroup.sourceLine,
                                    "link group '" + linkGroup.name + "' unlocks a link group that does not exist"});
            } else if (target == index) {
                problems.push_back({linkGroup.sourceLine, "link group '" + linkGroup.name + "' unlocks itself"});
            } else {
                unlocked[static_cast<size_t>(target)] = true;
            }
        }
        CheckLinks(linkGroup, problems);
    }
    // Needs a second pass, because a hidden group may be revealed by a link group that comes later
    // in the step.
    for (int index = 0; index < count; ++index) {
        const LayoutLinkGroup& linkGroup = layout.linkGroups[static_cast<size_t>(index)];
        if (linkGroup.isHidden && !unlocked[static_cast<size_t>(index)]) {
            problems.push_back({linkGroup.sourceLine,
                                "hidden link group '" + linkGroup.name + "' is in no unlock list, so it never opens"});
        }
    }
}

}  // namespace

std::vector<LayoutProblem> ValidateLayout(const StepLayout& layout) {
    std::vector<LayoutProblem> problems;
    CheckLinkGroups(layout, problems);
    CheckTileGroups(layout, problems);
    // The geometric checks run only on a layout that passed the first round: they assume one tile
    // per cell, and the sampling of the bars counts on the size limit. Fixing first-round problems
    // can therefore bring up new ones.
    if (problems.empty()) {
        CheckLinkBars(layout, problems);
        CheckSpacing(layout, problems);
    }
    return problems;
}

// `link` is an index inside the found link group. Both outputs stay untouched when the result is
// false.
bool FindFirstLink(const StepLayout& layout, int& linkGroup, int& link) {
    for (size_t index = 0; index < layout.linkGroups.size(); ++index) {
        if (!layout.linkGroups[index].links.empty()) {
            linkGroup = static_cast<int>(index);
            link = 0;
            return true;
        }
    }
    return false;
}

}  // namespace huelink::rules
