#pragma once

#include <map>
#include <vector>

#include "Models/ColorType.h"
#include "Models/OrientationType.h"
#include "engine/scene/Ref.h"

class BlockGroupController;
class SpawnerController;
class TileController;
class TileGroupController;

// Scores the bot's possible drops by looking one move ahead: a drop forces
// colours along its tiles' links; the best drop leaves the most tile groups
// that some block group still to come could fill.
class AutoplayPlanner {
public:
    struct Shape {
        OrientationType orientation = OrientationType::ROW;
        std::vector<ColorType> colors;
    };

    explicit AutoplayPlanner(const SpawnerController& spawner);

    // Whether the block group can go on the tile group as the board stands.
    static bool Fits(const Shape& shape, const TileGroupController& tiles,
                     const std::map<const TileController*, ColorType>& forced);
    static Shape ShapeOf(const BlockGroupController& group);

    // Tile groups left that some remaining block group could fill after the drop.
    int Score(const BlockGroupController& group, const TileGroupController& target,
              const std::vector<hl::Ref<TileGroupController>>& tileGroups) const;

private:
    // Every block group of the deck still to play: those in the columns and
    // the rest of the queue.
    std::vector<std::pair<const BlockGroupController*, Shape>> _remaining;
};
