/*
 * Turns a step's scene objects into the numbered form the rules model uses, and reads their
 * present state in that numbering. Walk flattens the active hierarchy into the reference lists and
 * a temporary Walked that shares their indices. Read derives a layout from its matrices, while
 * Match only checks a given layout's counts against the walk; both then build the board. State
 * needs the lists and the board together, so a Read or Match has to succeed before it. The free
 * functions measure a deck group apart from the reading.
 */
#include "BoardReading.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>

#include "Board/BlockController.h"
#include "Board/BlockGroupController.h"
#include "Board/DragObject.h"
#include "Board/LinkController.h"
#include "Board/LinkGroupController.h"
#include "Board/StepController.h"
#include "Board/TileController.h"
#include "Board/TileGroupController.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace huelink {

namespace {

glm::mat4 LocalMatrix(const glm::vec3& position, const glm::quat& rotation, const glm::vec3& scale) {
    return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(rotation) * glm::scale(glm::mat4(1.0f), scale);
}

// The angle about the vertical, from 0 up to 360 degrees, of a matrix that turns only about it.
float YawDegrees(const glm::mat4& matrix) {
    // The first column is where the x axis points. A turn by a about y sends it to (cos a, 0, -sin
    // a), so (0, 0, -1) gives atan2(1, 0), 90 degrees, and (0, 0, 1) gives -90, which becomes 270
    // below.
    const glm::vec3 x(matrix[0]);
    float degrees = glm::degrees(std::atan2(-x.z, x.x));
    if (degrees < 0.0f) {
        degrees += 360.0f;
    }
    return degrees;
}

}  // namespace

// What Walk learns beyond the references. The tileGroups and tiles here run parallel to
// _tileGroups and _tiles, and the index vectors inside the groups point into those step-wide
// lists. The indexIn fields restart at 0 in each group, as a layout link needs them.
struct BoardReading::Walked {
    struct Tile {
        glm::mat4 matrix{1.0f};
        int tileGroup = 0;  // flat
        int indexInGroup = 0;
    };
    struct TileGroup {
        glm::mat4 matrix{1.0f};
        int linkGroup = 0;
        int indexInLinkGroup = 0;
        std::vector<int> tiles;
    };
    struct LinkGroup {
        std::vector<int> tileGroups;
        std::vector<int> links;
    };
    std::vector<LinkGroup> linkGroups;
    std::vector<TileGroup> tileGroups;
    std::vector<Tile> tiles;
};

// Numbers each object by its place in its list. The old lists are dropped first, so a false return
// leaves them partly filled. The step is kept as a plain pointer and has to outlive its use
// through Step().
bool BoardReading::Walk(const StepController& step, Walked& walked, std::string& error) {
    _step = &step;
    _linkGroups.clear();
    _tileGroups.clear();
    _tiles.clear();
    _links.clear();
    // Depth first in hierarchy order, as the board's lookups go; inactive objects are skipped.
    struct Visit {
        const hl::Transform* transform;
        glm::mat4 parent;
        bool hidden;
    };
    const hl::Transform& root = step.GetTransform();
    // The step settles at the board's origin: its own position is where it slides in from.
    const glm::mat4 settled =
        glm::mat4_cast(root.GetLocalRotation()) * glm::scale(glm::mat4(1.0f), root.GetLocalScale());
    std::vector<Visit> stack;
    // Pushed last to first, so the stack hands out child 0 first. With the same order below, a
    // root holding A (with A1, A2) and B is visited as A, A1, A2, B.
    for (int child = root.GetChildCount() - 1; child >= 0; --child) {
        stack.push_back({&root.GetChild(child), settled, false});
    }
    while (!stack.empty()) {
        const Visit visit = stack.back();
        stack.pop_back();
        const hl::GameObject& object = visit.transform->GetGameObject();
        // Drops the whole subtree, as its children are never pushed; the numbers of what follows
        // close up without a gap.
        if (!object.IsActiveSelf()) {
            continue;
        }
        glm::vec3 position = visit.transform->GetLocalPosition();
        glm::vec3 scale = visit.transform->GetLocalScale();
        bool hidden = visit.hidden;
        const hl::Ref<LinkGroupController> linkGroup = object.GetComponent<LinkGroupController>();
        const hl::Ref<TileGroupController> tileGroup = object.GetComponent<TileGroupController>();
        const hl::Ref<TileController> tile = object.GetComponent<TileController>();
        const hl::Ref<LinkController> link = object.GetComponent<LinkController>();
        // A link group decides for everything below it, replacing the inherited flag. This comes
        // before the tile group's test, so an object carrying both components sees its own flag.
        if (linkGroup) {
            hidden = linkGroup->isHidden;
            if (hidden) {
                position.y = 0.0f;  // where it rises to
            }
            _linkGroups.push_back(linkGroup);
            walked.linkGroups.emplace_back();
        }
        if (tileGroup && hidden) {
            scale = glm::vec3(1.0f);  // what the rise grows it to
        }
        // Built after the two corrections and handed to the children as their parent, so tiles
        // below a hidden group land at their risen places too.
        const glm::mat4 matrix = visit.parent * LocalMatrix(position, visit.transform->GetLocalRotation(), scale);
        // Tile groups and links go to the link group visited last, and the back() calls below need
        // one to exist.
        if ((tileGroup || tile || link) && walked.linkGroups.empty()) {
            error = "'" + object.GetName() + "' lies below no link group";
            return false;
        }
        if (tileGroup) {
            Walked::LinkGroup& owner = walked.linkGroups.back();
            owner.tileGroups.push_back(static_cast<int>(_tileGroups.size()));
            walked.tileGroups.push_back({matrix,
                                         static_cast<int>(walked.linkGroups.size()) - 1,
                                         static_cast<int>(owner.tileGroups.size()) - 1,
                                         {}});
            _tileGroups.push_back(tileGroup);
        }
        if (tile) {
            if (walked.tileGroups.empty()) {
                error = "tile '" + object.GetName() + "' lies below no tile group";
                return false;
            }
            Walked::TileGroup& owner = walked.tileGroups.back();
            owner.tiles.push_back(static_cast<int>(_tiles.size()));
            walked.tiles.push_back(
                {matrix, static_cast<int>(walked.tileGroups.size()) - 1, static_cast<int>(owner.tiles.size()) - 1});
            _tiles.push_back(tile);
        }
        if (link) {
            walked.linkGroups.back().links.push_back(static_cast<int>(_links.size()));
            _links.push_back(link);
        }
        for (int child = visit.transform->GetChildCount() - 1; child >= 0; --child) {
            stack.push_back({&visit.transform->GetChild(child), matrix, hidden});
        }
    }
    return true;
}

// Assembles the layout in a local and stores it only when every check has passed. Walk has
// replaced the lists by then, so after a false return another Read or Match has to succeed before
// State is called.
bool BoardReading::Read(const StepController& step, const float pitch, std::string& error) {
    Walked walked;
    if (!Walk(step, walked, error)) {
        return false;
    }
    std::map<const TileController*, int> tileIndex;
    for (size_t tile = 0; tile < _tiles.size(); ++tile) {
        tileIndex[_tiles[tile].Get()] = static_cast<int>(tile);
    }
    rules::StepLayout layout;
    layout.source = step.GetGameObject().GetName();
    for (size_t lg = 0; lg < walked.linkGroups.size(); ++lg) {
        const LinkGroupController& controller = *_linkGroups[lg];
        rules::LayoutLinkGroup linkGroup;
        linkGroup.name = controller.GetGameObject().GetName();
        linkGroup.isHidden = controller.isHidden;
        for (const hl::Ref<LinkGroupController>& unlocked : controller.linkGroupControllersUnlock) {
            // The references become step-wide link group indices. An empty one, or one the walk
            // did not visit, such as an inactive group, is left out without an error.
            const auto it = std::find(_linkGroups.begin(), _linkGroups.end(), unlocked);
            if (unlocked && it != _linkGroups.end()) {
                linkGroup.unlocks.push_back(static_cast<int>(it - _linkGroups.begin()));
            }
        }
        for (const int index : walked.linkGroups[lg].tileGroups) {
            const Walked::TileGroup& group = walked.tileGroups[static_cast<size_t>(index)];
            rules::LayoutTileGroup tileGroup;
            tileGroup.name = _tileGroups[static_cast<size_t>(index)]->GetGameObject().GetName();
            std::vector<rules::Cell> cells;
            for (const int tile : group.tiles) {
                const glm::vec3 at(walked.tiles[static_cast<size_t>(tile)].matrix[3]);
                rules::Cell cell;
                if (!rules::CellAtPoint(at.x, at.z, pitch, cell)) {
                    error = "tile group '" + tileGroup.name + "' stands off the grid";
                    return false;
                }
                cells.push_back(cell);
                tileGroup.tiles.push_back({_tiles[static_cast<size_t>(tile)]->isReverseLink});
            }
            if (!rules::PlaceTileGroup(cells, YawDegrees(group.matrix), tileGroup)) {
                error = "tile group '" + tileGroup.name + "' is no line of neighbouring cells";
                return false;
            }
            linkGroup.tileGroups.push_back(tileGroup);
        }
        for (const int index : walked.linkGroups[lg].links) {
            const LinkController& link = *_links[static_cast<size_t>(index)];
            const auto end1 = tileIndex.find(link.tile1.Get());
            const auto end2 = tileIndex.find(link.tile2.Get());
            if (end1 == tileIndex.end() || end2 == tileIndex.end()) {
                error = "link '" + link.GetGameObject().GetName() + "' names a tile outside the step";
                return false;
            }
            const Walked::Tile& tile1 = walked.tiles[static_cast<size_t>(end1->second)];
            const Walked::Tile& tile2 = walked.tiles[static_cast<size_t>(end2->second)];
            const Walked::TileGroup& group1 = walked.tileGroups[static_cast<size_t>(tile1.tileGroup)];
            const Walked::TileGroup& group2 = walked.tileGroups[static_cast<size_t>(tile2.tileGroup)];
            // The layout link holds numbers counted within this link group, so they would point at
            // the wrong tiles if an end lay in another.
            if (group1.linkGroup != static_cast<int>(lg) || group2.linkGroup != static_cast<int>(lg)) {
                error = "link '" + link.GetGameObject().GetName() + "' joins a tile of another link group";
                return false;
            }
            // Suppose link group 0 has tile groups 0 and 1, link group 1 has tile group 2, and
            // each tile group holds three tiles. Then step-wide tile 7 is stored as tile group 0,
            // tile 1 of link group 1.
            rules::LayoutLink layoutLink;
            layoutLink.tileGroup1 = group1.indexInLinkGroup;
            layoutLink.tile1 = tile1.indexInGroup;
            layoutLink.tileGroup2 = group2.indexInLinkGroup;
            layoutLink.tile2 = tile2.indexInGroup;
            linkGroup.links.push_back(layoutLink);
        }
        layout.linkGroups.push_back(linkGroup);
    }
    _layout = layout;
    _board = std::make_unique<rules::StepBoard>(_layout);
    return true;
}

// Names, places and link ends are not compared. Equal counts make the walk's indices fit the given
// layout's, which is all State needs. The layout and the board are replaced only on success.
bool BoardReading::Match(const StepController& step, const rules::StepLayout& layout, std::string& error) {
    Walked walked;
    if (!Walk(step, walked, error)) {
        return false;
    }
    const std::string where = "step '" + step.GetGameObject().GetName() + "': ";
    if (walked.linkGroups.size() != layout.linkGroups.size()) {
        error = where + std::to_string(walked.linkGroups.size()) + " link groups, the layout has " +
                std::to_string(layout.linkGroups.size());
        return false;
    }
    for (size_t lg = 0; lg < layout.linkGroups.size(); ++lg) {
        const rules::LayoutLinkGroup& want = layout.linkGroups[lg];
        const Walked::LinkGroup& got = walked.linkGroups[lg];
        // Checked group by group, because totals can agree by chance: 2 and 1 tile groups add up
        // to 3, as do 1 and 2, yet the indices would mean different groups.
        if (got.tileGroups.size() != want.tileGroups.size() || got.links.size() != want.links.size()) {
            error = where + "link group " + std::to_string(lg) + " holds other tile groups or links than the layout";
            return false;
        }
        for (size_t tg = 0; tg < want.tileGroups.size(); ++tg) {
            const Walked::TileGroup& group = walked.tileGroups[static_cast<size_t>(got.tileGroups[tg])];
            if (group.tiles.size() != want.tileGroups[tg].tiles.size()) {
                error = where + "tile group '" + want.tileGroups[tg].name + "' holds another number of tiles";
                return false;
            }
        }
    }
    _layout = layout;
    _board = std::make_unique<rules::StepBoard>(_layout);
    return true;
}

rules::StepState BoardReading::State() const {
    rules::StepState state = _board->InitialState();
    for (size_t tile = 0; tile < _tiles.size(); ++tile) {
        const hl::Ref<TileController>& controller = _tiles[tile];
        // A tile that is gone keeps its entries from the initial state.
        if (!controller) {
            continue;
        }
        state.forcedColor[tile] = controller->GetForcedColor();
        // The block the tile records is the one whose colour its links pass on: the block that
        // settled in it, or on an open tile one that came over it and has not left.
        if (const hl::Ref<BlockController> block = controller->GetBlockController()) {
            state.blockColor[tile] = block->colorType;
        }
    }
    for (size_t link = 0; link < _links.size(); ++link) {
        // The || binds tighter than ?:, so a link whose object is gone counts as done, like one
        // that says so itself.
        state.linkDone[link] = !_links[link] || _links[link]->IsDone() ? 1 : 0;
    }
    for (size_t index = 0; index < _tileGroups.size(); ++index) {
        const hl::Ref<TileGroupController>& group = _tileGroups[index];
        const hl::Ref<LinkGroupController> owner = group ? group->GetLinkGroupController() : nullptr;
        const bool listed =
            owner && std::find(owner->GetTileGroupControllers().begin(), owner->GetTileGroupControllers().end(),
                               group) != owner->GetTileGroupControllers().end();
        // Covers a group whose object is gone, one without a link group and one its link group no
        // longer lists. Asked before IsDone, so a finished group that was let go reads REMOVED,
        // not DONE.
        if (!listed) {
            state.tileGroups[index] = rules::TileGroupState::REMOVED;
        } else if (group->IsDone()) {
            state.tileGroups[index] = rules::TileGroupState::DONE;
        }
    }
    for (size_t index = 0; index < _linkGroups.size(); ++index) {
        const hl::Ref<LinkGroupController>& linkGroup = _linkGroups[index];
        if (!linkGroup) {
            state.linkGroups[index] = rules::LinkGroupState::REMOVED;
            continue;
        }
        // Groups not flagged hidden keep the entry of the initial state.
        if (!linkGroup->isHidden) {
            continue;
        }
        bool takesContacts = false;
        for (const hl::Ref<TileGroupController>& group : linkGroup->GetTileGroupControllers()) {
            for (const hl::Ref<TileController>& tile :
                 group ? group->GetTileControllers() : std::vector<hl::Ref<TileController>>{}) {
                takesContacts = takesContacts || (tile && tile->GetCollider() && tile->GetCollider()->IsOn());
            }
        }
        state.linkGroups[index] = takesContacts ? rules::LinkGroupState::SHOWN : rules::LinkGroupState::HIDDEN;
    }
    return state;
}

bool ReadBlockGroup(const BlockGroupController& group, rules::BlockGroupData& data, std::array<int, 3>& blocks) {
    const std::vector<glm::vec2> offsets = HeldOffsets(group);
    const std::vector<hl::Ref<BlockController>>& controllers = group.GetBlockControllers();
    // HeldOffsets leaves out empty references, so three offsets from three controllers also prove
    // that no block is missing and that offset i belongs to controller i. On false, `data` and
    // `blocks` are left untouched.
    if (offsets.size() != 3 || controllers.size() != 3) {
        return false;
    }
    // Along a row the cells run with x, along a column against z.
    const bool row = group.orientationType == OrientationType::ROW;
    const auto along = [&](const int block) {
        return row ? offsets[static_cast<size_t>(block)].x : -offsets[static_cast<size_t>(block)].y;
    };
    // Maps a place along the group to the block's own index. In a row whose blocks 0, 1, 2 stand
    // at x 1, 0, -1, sorting gives {2, 1, 0} and the colours are read in that order.
    blocks = {0, 1, 2};
    std::sort(blocks.begin(), blocks.end(), [&](const int a, const int b) { return along(a) < along(b); });
    data.orientation = group.orientationType;
    for (size_t i = 0; i < blocks.size(); ++i) {
        data.colors[i] = controllers[static_cast<size_t>(blocks[i])]->colorType;
    }
    return true;
}

// Measures between the group's first two blocks, so it takes them to be neighbours. With fewer
// than two blocks the answer is 0.
float HeldPitch(const BlockGroupController& group) {
    const std::vector<glm::vec2> offsets = HeldOffsets(group);
    return offsets.size() < 2 ? 0.0f : glm::length(offsets[1] - offsets[0]);
}

std::vector<glm::vec2> HeldOffsets(const BlockGroupController& group) {
    std::vector<glm::vec2> offsets;
    const hl::Transform& transform = group.GetTransform();
    const glm::quat rotation = transform.GetRotation();
    for (const hl::Ref<BlockController>& block : group.GetBlockControllers()) {
        if (block) {
            // Local coordinates leave out the group's present position, turn and scale; the held
            // scale and the turn are then put back. The offset is thus the same at whatever size
            // the group is drawn now.
            const glm::vec3 local = transform.InverseTransformPoint(block->GetTransform().GetPosition());
            const glm::vec3 held = rotation * (local * DragObject::kHeldScale);
            offsets.emplace_back(held.x, held.z);
        }
    }
    return offsets;
}

}  // namespace huelink
