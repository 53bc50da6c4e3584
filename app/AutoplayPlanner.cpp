/*
 * Rates a drop by spreading its colours along the links of its tiles and counting the other
 * unfinished tile groups that a remaining block group could then fill. The constructor takes a
 * snapshot of the remaining block groups from the spawner, and Score only reads it, so a planner
 * describes the moment it was built. Score collects the forced colours first, because Fits needs
 * them to judge each tile group.
 */
#include "AutoplayPlanner.h"

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Models/BlockGroup.h"

AutoplayPlanner::AutoplayPlanner(const SpawnerController& spawner) {
    for (const hl::Ref<BlockGroupController>& group : spawner.GetBlockGroupControllers()) {
        if (group) {
            _remaining.emplace_back(group.Get(), ShapeOf(*group));
        }
    }
    // Queue entries before the index are skipped: with index 4 and six entries, entries 4 and 5
    // are added. An index at or past the end adds nothing.
    if (const auto& queue = spawner.GetBlockGroupsQueue()) {
        for (std::size_t i = static_cast<std::size_t>(spawner.GetIndexQueue()); i < queue->size(); ++i) {
            const BlockGroup& data = *(*queue)[i];
            const std::vector<ColorType> colors = data.colorTypes ? *data.colorTypes : std::vector<ColorType>{};
            // A queued group has no controller yet. The null pointer never equals the dropped
            // group, so Score always keeps it as a candidate.
            _remaining.push_back({nullptr, Shape{data.orientationType, colors}});
        }
    }
}

AutoplayPlanner::Shape AutoplayPlanner::ShapeOf(const BlockGroupController& group) {
    Shape shape{group.orientationType, {}};
    for (const hl::Ref<BlockController>& block : group.GetBlockControllers()) {
        // An empty slot still takes a place as NONE, so that colour i keeps belonging to tile i.
        shape.colors.push_back(block ? block->colorType : ColorType::NONE);
    }
    return shape;
}

bool AutoplayPlanner::Fits(const Shape& shape, const TileGroupController& tiles,
                           const std::map<const TileController*, ColorType>& forced) {
    const auto& tileList = tiles.GetTileControllers();
    if (tiles.IsDone() || shape.orientation != tiles.GetOrientationType() || shape.colors.size() != tileList.size()) {
        return false;
    }
    for (std::size_t i = 0; i < tileList.size(); ++i) {
        const auto it = forced.find(tileList[i].Get());
        // A colour from the drop outranks the tile's own forced colour, and NONE accepts any
        // block. Blocks A, B fit tiles that ask for A, NONE, but not tiles that ask for B, NONE.
        const ColorType colour = it != forced.end() ? it->second : tileList[i]->GetForcedColor();
        if (colour != ColorType::NONE && colour != shape.colors[i]) {
            return false;
        }
    }
    return true;
}

int AutoplayPlanner::Score(const BlockGroupController& group, const TileGroupController& target,
                           const std::vector<hl::Ref<TileGroupController>>& tileGroups) const {
    // The colours the drop passes along the links of its tiles.
    std::map<const TileController*, ColorType> forced;
    const Shape shape = ShapeOf(group);
    const auto& tiles = target.GetTileControllers();
    const hl::Ref<LinkGroupController> links = target.GetLinkGroupController();
    for (std::size_t i = 0; i < tiles.size() && i < shape.colors.size(); ++i) {
        if (!links) {
            break;
        }
        for (const hl::Ref<LinkController>& link : links->GetLinksControllersByTile(tiles[i])) {
            if (!link || link->IsDone()) {
                continue;
            }
            if (const hl::Ref<TileController> other = link->GetLinkedTile(tiles[i])) {
                // When several links reach the same tile, the last one visited decides its colour.
                forced[other.Get()] = shape.colors[i];
            }
        }
    }
    int fillable = 0;
    for (const hl::Ref<TileGroupController>& other : tileGroups) {
        if (!other || other.Get() == &target || other->IsDone()) {
            continue;
        }
        for (const auto& [controller, candidate] : _remaining) {
            if (controller != &group && Fits(candidate, *other, forced)) {
                fillable += 1;
                // One fitting candidate is enough for a tile group. Candidates are not used up, so
                // a single one that fits three tile groups adds 3 to the score.
                break;
            }
        }
    }
    return fillable;
}
