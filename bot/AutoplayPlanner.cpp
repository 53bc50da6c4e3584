/*
 * Judges possible drops on the ground plane by geometry and colour. The constructor takes a
 * snapshot of the visible tops, the groups dealt so far and the tiles that take contacts.
 * FindCover tests whether a shape fits a tile group, and Score uses it to weigh what a drop does
 * to the other tile groups through the colours it sends along links. Those colours are kept in a
 * map laid over the board, so nothing on the board changes. The snapshot holds plain pointers and
 * positions, so a planner must be built again once the deck or board has changed.
 */
#include "AutoplayPlanner.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/SpawnerController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "Models/BlockGroup.h"
#include "engine/core/MathUtil.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace {

// Offsets are at this scale because a drop is judged while the group is held; neighbouring blocks
// then lie 1.25 apart.
constexpr float kHeldScale = 1.25f;    // a held block group's scale
constexpr float kBlockSpacing = 1.0f;  // the block group template's blocks, along its x
constexpr float kColumnTurn = 90.0f;   // a COLUMN group is dealt turned by this about y
// Smaller than half the 1.25 spacing, so one tile cannot match two blocks of a straight group.
constexpr float kOnTile = 0.3f;        // a block this close to a tile's centre lies on it
// Below the 1.25 spacing, so a spare block beside a covered tile does not count as touching that
// tile.
constexpr float kTouches = 1.0f;       // a block this close to a tile's centre touches it

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// Tests a square, not a circle: a gap of (0.25, 0.25) is within 0.3, though the straight distance
// is about 0.35.
bool Within(const glm::vec2& a, const glm::vec2& b, const float reach) {
    return std::abs(a.x - b.x) < reach && std::abs(a.y - b.y) < reach;
}

// A group of the queue, as the deck will deal it.
AutoplayPlanner::Shape QueuedShape(const BlockGroup& data) {
    AutoplayPlanner::Shape shape;
    // A group without colours becomes an empty shape, which fits nowhere but still counts among
    // the groups seen.
    shape.colors = data.colorTypes ? *data.colorTypes : std::vector<ColorType>{};
    const float turn = data.orientationType == OrientationType::COLUMN ? kColumnTurn : 0.0f;
    const glm::quat rotation = hl::EulerToQuat({0.0f, turn, 0.0f});
    // Centres the row on the group: three blocks give a middle of 1 and x values of -1.25, 0 and
    // 1.25.
    const float middle = (static_cast<float>(shape.colors.size()) - 1.0f) * 0.5f;
    for (std::size_t i = 0; i < shape.colors.size(); ++i) {
        const float x = (static_cast<float>(i) - middle) * kBlockSpacing * kHeldScale;
        // The quarter turn of a column group moves these offsets from the x axis to the z axis.
        shape.offsets.push_back(Flat(rotation * glm::vec3(x, 0.0f, 0.0f)));
    }
    return shape;
}

}  // namespace

AutoplayPlanner::AutoplayPlanner(const SpawnerController& spawner) {
    for (int column = 0; column < 3; ++column) {
        const hl::Ref<BlockGroupController> top = spawner.GetLastBlockGroupController(column);
        // Hidden tops are left out, as a player could not count on them.
        if (top && !top->IsHidden()) {
            _tops.emplace_back(top.Get(), ShapeOf(*top));
        }
    }
    if (const auto& queue = spawner.GetBlockGroupsQueue()) {
        // Once the queue has run out the deck's position is back at 0: every group was dealt.
        const std::size_t index = static_cast<std::size_t>(std::max(0, spawner.GetIndexQueue()));
        // With the position at 5 in a queue of 20, groups 0 to 4 are remembered. The smaller value
        // keeps the loop inside the queue.
        const std::size_t dealt = index == 0 ? queue->size() : std::min(index, queue->size());
        for (std::size_t i = 0; i < dealt; ++i) {
            if ((*queue)[i]) {
                _seen.push_back(QueuedShape(*(*queue)[i]));
            }
        }
    }
    for (const hl::Ref<TileController>& tile : spawner.GetScene().FindObjectsOfType<TileController>()) {
        const hl::Ref<hl::BoxCollider> collider = tile->GetComponent<hl::BoxCollider>();
        // A tile whose collider is off takes no contacts, so a spare block may hang over it.
        if (collider && collider->IsOn()) {
            _liveTiles.emplace_back(tile.Get(), Ground(*tile));
        }
    }
}

AutoplayPlanner::Shape AutoplayPlanner::ShapeOf(const BlockGroupController& group) {
    Shape shape;
    const hl::Transform& transform = group.GetTransform();
    // Needed again below, since local positions have lost the group's turn.
    const glm::quat rotation = transform.GetRotation();
    for (const hl::Ref<BlockController>& block : group.GetBlockControllers()) {
        if (!block) {
            continue;
        }
        // The block's place in the group, at the held scale, turned as the group stands.
        const glm::vec3 local = transform.InverseTransformPoint(block->GetTransform().GetPosition());
        shape.offsets.push_back(Flat(rotation * (local * kHeldScale)));
        // Pushed together with the offset, so one index means the same block in both lists even
        // when an empty block was skipped.
        shape.colors.push_back(block->colorType);
    }
    return shape;
}

glm::vec2 AutoplayPlanner::Ground(const TileController& tile) { return Flat(tile.GetTransform().GetPosition()); }

// Tries each block in turn on the first tile, which fixes where the centre stands, and takes the
// first placement where all tiles match and the spare blocks are clear. It does not look for a
// better one.
bool AutoplayPlanner::FindCover(const Shape& shape, const TileGroupController& tiles,
                                const std::map<const TileController*, ColorType>& forced, Cover& cover) const {
    const auto& tileList = tiles.GetTileControllers();
    // A shape may have more blocks than the group has tiles, but not fewer.
    if (tiles.IsDone() || tileList.empty() || !tileList[0] || tileList.size() > shape.offsets.size()) {
        return false;
    }
    const glm::vec2 first = Ground(*tileList[0]);
    for (std::size_t start = 0; start < shape.offsets.size(); ++start) {
        // With the first tile at (2, 0) and a block at (-1.25, 0), the centre is (3.25, 0). A
        // middle block at offset 0 then needs a tile with x between 2.95 and 3.55.
        const glm::vec2 centre = first - shape.offsets[start];
        std::vector<int> blockOnTile;
        // Keeps one block from serving two tiles, and later tells which blocks are spare.
        std::vector<bool> used(shape.offsets.size(), false);
        for (const hl::Ref<TileController>& tile : tileList) {
            // Every break in this loop leaves the list short, and the size check after it rejects
            // the placement.
            if (!tile) {
                break;
            }
            const glm::vec2 at = Ground(*tile);
            int onTile = -1;
            for (std::size_t b = 0; b < shape.offsets.size() && onTile < 0; ++b) {
                if (!used[b] && Within(centre + shape.offsets[b], at, kOnTile)) {
                    onTile = static_cast<int>(b);
                }
            }
            if (onTile < 0) {
                break;
            }
            // A colour in the map wins over the tile's own, so a drop can be tried out before it
            // is made.
            const auto it = forced.find(tile.Get());
            const ColorType colour = it != forced.end() ? it->second : tile->GetForcedColor();
            // A tile with no forced colour takes any block.
            if (colour != ColorType::NONE && colour != shape.colors[static_cast<std::size_t>(onTile)]) {
                break;
            }
            used[static_cast<std::size_t>(onTile)] = true;
            blockOnTile.push_back(onTile);
        }
        if (blockOnTile.size() != tileList.size()) {
            continue;
        }
        // The other blocks must hang over no tile, or they would take its contacts.
        bool clear = true;
        // Take a single tile at x 0, another live one at x 2 and three blocks in a row. With the
        // first or middle block on the tile, a spare one lies 0.75 from x 2 and is rejected; with
        // the last, the spares lie at -2.5 and -1.25, which is clear.
        for (std::size_t b = 0; b < shape.offsets.size() && clear; ++b) {
            if (used[b]) {
                continue;
            }
            for (const auto& [tile, at] : _liveTiles) {
                if (Within(centre + shape.offsets[b], at, kTouches)) {
                    clear = false;
                    break;
                }
            }
        }
        if (clear) {
            // Written on success alone; after a false return the caller's cover is as it was.
            cover.blockOnTile = blockOnTile;
            cover.centre = centre;
            return true;
        }
    }
    return false;
}

namespace {

// Follows the same precedence as FindCover, so both see the same colours.
ColorType ColourOf(const TileController& tile, const std::map<const TileController*, ColorType>& forced) {
    const auto it = forced.find(&tile);
    return it != forced.end() ? it->second : tile.GetForcedColor();
}

// Two tiles forced to one colour: no group of three different colours fits.
bool IsDead(const TileGroupController& tiles, const std::map<const TileController*, ColorType>& forced) {
    std::vector<ColorType> colours;
    for (const hl::Ref<TileController>& tile : tiles.GetTileControllers()) {
        if (!tile) {
            continue;
        }
        const ColorType colour = ColourOf(*tile, forced);
        // Free tiles cannot clash, however many there are.
        if (colour == ColorType::NONE) {
            continue;
        }
        if (std::find(colours.begin(), colours.end(), colour) != colours.end()) {
            return true;
        }
        colours.push_back(colour);
    }
    return false;
}

// Lets Score pass over tile groups that the drop sends no colour to.
bool Touches(const TileGroupController& tiles, const std::map<const TileController*, ColorType>& forced) {
    for (const hl::Ref<TileController>& tile : tiles.GetTileControllers()) {
        if (tile && forced.count(tile.Get()) != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace

float AutoplayPlanner::SeenFit(const TileGroupController& tiles,
                               const std::map<const TileController*, ColorType>& forced) const {
    // With nothing remembered both calls in Score give 1, so their difference costs nothing.
    if (_seen.empty()) {
        return 1.0f;
    }
    int fits = 0;
    for (const Shape& shape : _seen) {
        Cover unused;
        fits += FindCover(shape, tiles, forced, unused) ? 1 : 0;
    }
    // If 6 of 8 remembered groups fit, the share is 0.75.
    return static_cast<float>(fits) / static_cast<float>(_seen.size());
}

// Adds up the gains at the target first, then the effect on each other unfinished tile group
// reached by colour. The cover must come from the same group and target, because its numbers index
// this group's blocks.
int AutoplayPlanner::Score(const BlockGroupController& group, const TileGroupController& target, const Cover& cover,
                           const std::vector<hl::Ref<TileGroupController>>& tileGroups) const {
    // The colours the drop passes along the links of its tiles.
    std::map<const TileController*, ColorType> forced;
    const Shape shape = ShapeOf(group);
    const auto& tiles = target.GetTileControllers();
    const hl::Ref<LinkGroupController> links = target.GetLinkGroupController();
    int score = 0;
    // A target without links sends no colour on, so the whole loop is skipped.
    for (std::size_t i = 0; links && i < tiles.size() && i < cover.blockOnTile.size(); ++i) {
        if (tiles[i] && tiles[i]->GetForcedColor() != ColorType::NONE) {
            score += 40;  // a forced tile filled while it can be
        }
        // The colour runs on along chains of links through tiles that hold no block.
        const ColorType colour = shape.colors[static_cast<std::size_t>(cover.blockOnTile[i])];
        // A list that grows while it is walked: each tile reached is appended and later followed
        // in its turn. The index stays valid when the list moves in memory.
        std::vector<hl::Ref<TileController>> reached{tiles[i]};
        // Follows each link once for each starting tile, so a ring of links comes to an end.
        std::set<const LinkController*> filled;
        for (std::size_t head = 0; head < reached.size(); ++head) {
            for (const hl::Ref<LinkController>& link : links->GetLinksControllersByTile(reached[head])) {
                if (!link || link->IsDone() || !filled.insert(link.Get()).second) {
                    continue;
                }
                const hl::Ref<TileController> other = link->GetLinkedTile(reached[head]);
                // Colour stops at a tile that already holds a block and at the tiles this drop
                // fills itself.
                if (!other || other->GetBlockController() ||
                    std::find(tiles.begin(), tiles.end(), other) != tiles.end()) {
                    continue;
                }
                // If two tiles of the drop reach the same tile, the later one sets its colour.
                forced[other.Get()] = colour;
                reached.push_back(other);
            }
        }
    }
    if (links) {
        bool completes = true;
        for (const hl::Ref<TileGroupController>& member : links->GetTileGroupControllers()) {
            // The target counts as done, since the question is how the link group stands after the
            // drop.
            completes = completes && (!member || member.Get() == &target || member->IsDone());
        }
        score += completes ? 300 : 0;
    }
    // An empty map gives the board before the drop, to compare with the one after it.
    const std::map<const TileController*, ColorType> asItStands;
    for (const hl::Ref<TileGroupController>& other : tileGroups) {
        if (!other || other.Get() == &target || other->IsDone() || !Touches(*other, forced)) {
            continue;
        }
        // Checked first, because a tile group with a colour clash needs no further weighing.
        if (IsDead(*other, forced)) {
            score += kDooms;
            continue;
        }
        bool servedByTop = false;
        for (const auto& [controller, candidate] : _tops) {
            Cover unused;
            // The dropped group is left out, as it will no longer be in the deck.
            servedByTop = servedByTop || (controller != &group && FindCover(candidate, *other, forced, unused));
        }
        if (servedByTop) {
            score += 10;
            continue;
        }
        // Charges for the chances lost: a share falling from 0.75 to 0.5 costs 50 points, and an
        // unchanged share costs nothing.
        score -= static_cast<int>((SeenFit(*other, asItStands) - SeenFit(*other, forced)) * 200.0f);
    }
    return score;
}
