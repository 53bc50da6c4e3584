#pragma once

#include "Pieces.h"

#include "Rules/Layout.h"

#include <nlohmann/json.hpp>

namespace layoutgen {

using namespace huelink;

// Where the pieces go. A grid cell is one tile pitch wide; cell (3, 4), the middle of the
// 7 x 9 board, lies on the step root. Grid y grows down the screen, which is world -z.
struct BoardGeometry {
    float tilePitch = 1.25f;  // = the block pitch of a held block group
    float centreX = 3.0f;     // grid cell on the step root
    float centreY = 4.0f;
    float hiddenDepth = -1.5f;   // local y of a hidden link group before it rises
    float hiddenScale = 0.001f;  // scale of its tile groups before they grow
    float barInset = 0.7f;       // link bar length = centre distance minus this
    float plateRim = 0.59f;      // a group's plate reaches this far past its end tiles' centres
};

// The step template of one layout: a root with StepController, the link groups in order, each
// with its tile groups and, below the tile group of each link's tile1, its links.
//
// Tiles that the layout does not mark `reverse` get the isReverseLink flag that makes the bars
// they fill grow away from them, where the links allow it (every link then joins a reversed
// and a plain tile; its local z runs from the plain tile to the reversed one).
//
// The Tile piece's collider centre is given as for a row group; it is turned with each group so
// that every tile's sensor stands the same way in world space. Its "Plate" child is stretched into one plate under the whole group:
// each tile's part reaches the middle between it and its neighbours, and `plateRim` past the ends.
nlohmann::ordered_json BuildStepTemplate(const rules::StepLayout& layout, int step, const Pieces& pieces,
                                         const BoardGeometry& geometry);

}  // namespace layoutgen
