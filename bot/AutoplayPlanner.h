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

// Scores the bot's possible drops by looking one move ahead, as a careful
// player would: it sees the board and the tops of the deck's columns and
// remembers the groups dealt so far, never the groups still in the box. A drop
// forces colours along its tiles' links; the bot avoids forcing two tiles of
// one tile group to the same colour (no group of three colours can fill it),
// likes drops that complete a link group or fill forced tiles, and prefers
// forced colours that a visible top can take, or that dealt groups often had.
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

    // How good the drop looks; kDooms or less when it leaves a tile group
    // that can no longer be filled.
    int Score(const BlockGroupController& group, const TileGroupController& target, const Cover& cover,
              const std::vector<hl::Ref<TileGroupController>>& tileGroups) const;

    static constexpr int kDooms = -1000;

private:
    // The share of the groups dealt so far that could go on the tile group.
    float SeenFit(const TileGroupController& tiles, const std::map<const TileController*, ColorType>& forced) const;

    // The tops of the deck's columns, as the player sees them.
    std::vector<std::pair<const BlockGroupController*, Shape>> _tops;
    // The groups dealt so far, as they were dealt.
    std::vector<Shape> _seen;
    // The tiles that take contacts now, where they stand.
    std::vector<std::pair<const TileController*, glm::vec2>> _liveTiles;
};
