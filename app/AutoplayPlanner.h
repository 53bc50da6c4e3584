#pragma once

#include <map>
#include <vector>

#include <glm/vec2.hpp>

#include "Models/ColorType.h"
#include "engine/scene/Ref.h"

class BlockGroupController;
class SpawnerController;
class TileController;
class TileGroupController;

// Scores the bot's possible drops by looking one move ahead: a drop forces
// colours along its tiles' links; the best drop leaves the most tile groups
// that some block group still to come could fill.
//
// Drops are judged on the board's ground plane (world x, z) as a finger sees
// them: a held group covers a tile group when each tile lies under one of its
// blocks and its other blocks hang over no tile, so a group of three blocks
// also fills a group of two tiles or of one.
class AutoplayPlanner {
public:
    struct Shape {
        std::vector<glm::vec2> offsets;  // each block from the centre of the held group
        std::vector<ColorType> colors;
    };

    // A drop on a tile group: the block that goes on each of its tiles, and
    // where the centre of the held group must stand.
    struct Cover {
        std::vector<int> blockOnTile;
        glm::vec2 centre{0.0f};
    };

    explicit AutoplayPlanner(const SpawnerController& spawner);

    // The block group as it would be held, turned as it stands now.
    static Shape ShapeOf(const BlockGroupController& group);
    // Where a tile stands on the ground plane.
    static glm::vec2 Ground(const TileController& tile);

    // How the shape can go on the tile group as the board stands, with the
    // colours that `forced` gives some tiles; none when it cannot.
    bool FindCover(const Shape& shape, const TileGroupController& tiles,
                   const std::map<const TileController*, ColorType>& forced, Cover& cover) const;

    // Tile groups left that some remaining block group could fill after the drop.
    int Score(const BlockGroupController& group, const TileGroupController& target, const Cover& cover,
              const std::vector<hl::Ref<TileGroupController>>& tileGroups) const;

private:
    // Every block group of the deck still to play: those in the columns and
    // the rest of the queue.
    std::vector<std::pair<const BlockGroupController*, Shape>> _remaining;
    // The tiles that take contacts now, where they stand.
    std::vector<std::pair<const TileController*, glm::vec2>> _liveTiles;
};
