#pragma once

#include "Rules/BlockGroupData.h"

#include <string>
#include <vector>

namespace huelink::rules {

// The layout of one step, independent of any file format. The board is a grid of cells one tile
// pitch wide: x grows to the right of the screen, y grows down the screen (towards the deck).
//
// A ROW tile group of n tiles at (x, y) covers the cells (x .. x+n-1, y); a COLUMN group covers
// (x, y .. y+n-1). Tile i lies at offset i along the group, or at offset n-1-i when the group is
// turned 180 degrees. A block group of the same orientation lays block j at offset j, so an
// unturned three-tile group takes block i on tile i.

struct Cell {
    int x = 0;
    int y = 0;

    bool operator==(const Cell&) const = default;
};

struct LayoutTile {
    bool isReverseLink = false;  // the bars this tile fills grow away from it
};

struct LayoutTileGroup {
    std::string name;
    OrientationType orientation = OrientationType::ROW;
    bool isTurned = false;          // turned 180 degrees: the tiles read the other way round
    Cell position;                  // the group's first cell (left or top)
    std::vector<LayoutTile> tiles;  // 1 to 3, in order along the group's local x
    int sourceLine = 0;

    Cell TileCell(int tile) const;
};

// A link between a tile of one tile group and a tile of another of the same link group. Tile
// groups are named by their index inside the link group.
struct LayoutLink {
    int tileGroup1 = 0;
    int tile1 = 0;
    int tileGroup2 = 0;
    int tile2 = 0;
    int sourceLine = 0;
};

struct LayoutLinkGroup {
    std::string name;
    bool isHidden = false;
    std::vector<int> unlocks;                 // link group indices of the step, revealed in this order
    std::vector<LayoutTileGroup> tileGroups;  // hierarchy order
    std::vector<LayoutLink> links;            // registration order
    int sourceLine = 0;
};

struct StepLayout {
    std::string source;                       // where the layout came from, for messages
    std::vector<LayoutLinkGroup> linkGroups;  // hierarchy order
};

// Where a board's objects stand: a point of the board's plane (x to the right, z away from the
// deck) lies in cell (x / pitch, -z / pitch). False when it stands off the grid by more than a
// fiftieth of a pitch.
constexpr float kGridTolerance = 0.02f;
bool CellAtPoint(float x, float z, float pitch, Cell& cell);

// A tile group's orientation, turn and position from the cells of its tiles in order. One tile
// reads as a COLUMN when the group is turned a quarter about the vertical (`yawDegrees` near 90
// or 270). False when the cells are no line of neighbouring cells in order.
bool PlaceTileGroup(const std::vector<Cell>& cells, float yawDegrees, LayoutTileGroup& group);

// The view of a phone in portrait fits this many cells.
constexpr int kBoardMaxWidth = 7;
constexpr int kBoardMaxHeight = 9;

struct LayoutProblem {
    int line = 0;  // 0 when the problem has no line of its own
    std::string message;
};

// Checks what every loader must hold: names, tile counts, links inside their link group, unlock
// lists, hidden groups that something reveals, no two tiles in one cell, the board's size.
std::vector<LayoutProblem> ValidateLayout(const StepLayout& layout);

// The first link in hierarchy order (the first link group that has links, its first link), as
// the tutorial finds it; false when the step has no link.
bool FindFirstLink(const StepLayout& layout, int& linkGroup, int& link);

}  // namespace huelink::rules
