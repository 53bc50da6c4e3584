/*
 * Turns a step template, a tree of content objects, into a rules::StepLayout and checks that its
 * tiles can be hit by a held block group. ReadHeldGroupGeometry comes first, because the spacing
 * and collider size it measures are what ReadStepTemplate checks the tiles against. For a step,
 * StepReader walks the tree to collect link groups, tile groups, tiles and links with their
 * settled matrices, then builds the layout and resolves references by id. Problems are gathered as
 * messages in the caller's list, so one run can report several, and a step with problems comes
 * back without link groups.
 */
#include "StepTemplateReader.h"

#include "ContentTree.h"

#include "Board/BlockController.h"
#include "Board/DragObject.h"
#include "Board/SpawnerController.h"

#include <cmath>
#include <map>

namespace layoutcheck {

namespace {

// The largest x or z scale, sign aside, that a tile group of a hidden link group may start at;
// exactly this value still passes.
constexpr float kShrunkScale = 0.1f;

// The size is in the object's own space, so callers multiply it by the matrix's axis scales.
// Without a size field it is 1 along each axis.
glm::vec3 ColliderSize(const ContentObject& object) {
    glm::vec3 size{1.0f};
    if (const nlohmann::json* value = object.FieldOf("BoxCollider", "size")) {
        size = glm::vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
    }
    return size;
}

glm::vec3 ColliderCentre(const ContentObject& object) {
    glm::vec3 centre{0.0f};
    if (const nlohmann::json* value = object.FieldOf("BoxCollider", "center")) {
        centre = glm::vec3((*value)[0].get<float>(), (*value)[1].get<float>(), (*value)[2].get<float>());
    }
    return centre;
}

bool ColliderIsTrigger(const ContentObject& object) {
    const nlohmann::json* value = object.FieldOf("BoxCollider", "isTrigger");
    return value != nullptr && value->get<bool>();
}

// The lengths of the three basis columns give the scales whatever the rotation is; a mirrored axis
// comes out positive.
glm::vec3 AxisScales(const glm::mat4& matrix) {
    return glm::vec3(glm::length(glm::vec3(matrix[0])), glm::length(glm::vec3(matrix[1])),
                     glm::length(glm::vec3(matrix[2])));
}

// Appends to both lists together, so that matrices[i] belongs to blocks[i], with parents before
// their children and siblings in order. An inactive object hides everything below it.
void CollectBlocks(const ContentObject& object, const glm::mat4& parent, std::vector<const ContentObject*>& blocks,
                   std::vector<glm::mat4>& matrices) {
    if (!object.active) {
        return;
    }
    const glm::mat4 matrix = parent * object.LocalMatrix();
    if (object.Component("BlockController") != nullptr) {
        blocks.push_back(&object);
        matrices.push_back(matrix);
    }
    for (const auto& child : object.children) {
        CollectBlocks(*child, matrix, blocks, matrices);
    }
}

// Points into the content tree, which has to stay alive until Build is done. The indices stay -1
// while unknown.
struct TileRead {
    const ContentObject* object = nullptr;
    glm::mat4 matrix{1.0f};
    int linkGroup = -1;
    int tileGroup = -1;  // inside its link group
    int index = -1;      // inside its tile group
};

struct GroupRead {
    const ContentObject* object = nullptr;
    glm::mat4 matrix{1.0f};
    std::vector<int> tiles;  // indices into the reader's tiles
};

struct LinkRead {
    const ContentObject* object = nullptr;
    int linkGroup = -1;
};

struct LinkGroupRead {
    const ContentObject* object = nullptr;
    std::vector<GroupRead> groups;
    std::vector<LinkRead> links;
};

// Walk is called for the objects below the step's root, and Build once after all of them. The
// split is needed because an unlock list or a link may name an object that stands further down the
// tree.
class StepReader {
public:
    StepReader(const std::string& label, const HeldGroupGeometry& held, std::vector<std::string>& errors)
        : _label(label), _held(held), _errors(errors) {}

    void Walk(const ContentObject& object, const glm::mat4& parent, const int linkGroup, const int tileGroup,
              const bool hidden) {
        if (!object.active) {
            return;  // lookups of the board skip inactive objects
        }
        glm::vec3 position = object.position;
        glm::vec3 scale = object.scale;
        int ownLinkGroup = linkGroup;
        int ownTileGroup = tileGroup;
        bool ownHidden = hidden;
        if (object.Component("LinkGroupController") != nullptr) {
            const nlohmann::json* flag = object.FieldOf("LinkGroupController", "isHidden");
            // A link group sets the flag afresh, so one nested in a hidden link group is hidden
            // only if it says so itself.
            ownHidden = flag != nullptr && flag->get<bool>();
            if (ownHidden && position.y >= 0.0f) {
                Problem("hidden link group '" + object.name + "' must stand below its place (a negative local y)");
            }
            if (ownHidden) {
                position.y = 0.0f;  // where it rises to
            }
            ownLinkGroup = static_cast<int>(_linkGroups.size());
            // Starts without a tile group, so that a tile directly below a nested link group is
            // not counted into a tile group further up.
            ownTileGroup = -1;
            _linkGroups.push_back(LinkGroupRead{&object, {}, {}});
            if (!object.id.empty()) {
                _linkGroupById[object.id] = ownLinkGroup;
            }
        }
        if (object.Component("TileGroupController") != nullptr) {
            if (ownLinkGroup < 0) {
                Problem("tile group '" + object.name + "' lies below no link group");
                // Leaves the whole subtree out, as its tiles would have no group to go to.
                return;
            }
            if (ownHidden) {
                if (std::abs(scale.x) > kShrunkScale || std::abs(scale.z) > kShrunkScale) {
                    Problem("tile group '" + object.name + "' of a hidden link group must start at a scale near 0");
                }
                scale = glm::vec3(1.0f);  // what the link group's rise grows it to
            }
            // The index the group will have once it is pushed below. The push has to wait for the
            // matrix, which needs the settled position and scale.
            ownTileGroup = static_cast<int>(_linkGroups[static_cast<size_t>(ownLinkGroup)].groups.size());
        }
        ContentObject settled;
        settled.position = position;
        settled.rotation = object.rotation;
        settled.scale = scale;
        // Built from the settled pose instead of the authored one, so everything below a hidden
        // link group is measured where it stands after the rise.
        const glm::mat4 matrix = parent * settled.LocalMatrix();
        if (object.Component("TileGroupController") != nullptr) {
            _linkGroups[static_cast<size_t>(ownLinkGroup)].groups.push_back(GroupRead{&object, matrix, {}});
        }
        if (object.Component("TileController") != nullptr) {
            if (ownTileGroup < 0) {
                Problem("tile '" + object.name + "' lies below no tile group");
            } else {
                // This reference must not be kept across the recursion below, where a push may
                // move the vectors' elements. That is also why the walk hands down indices and not
                // pointers.
                GroupRead& group =
                    _linkGroups[static_cast<size_t>(ownLinkGroup)].groups[static_cast<size_t>(ownTileGroup)];
                TileRead tile{&object, matrix, ownLinkGroup, ownTileGroup, static_cast<int>(group.tiles.size())};
                group.tiles.push_back(static_cast<int>(_tiles.size()));
                if (!object.id.empty()) {
                    // Taken before the tile is pushed, so the size is the tile's own index. If an
                    // id occurs twice, the later tile replaces the earlier one.
                    _tileById[object.id] = static_cast<int>(_tiles.size());
                }
                _tiles.push_back(tile);
            }
        }
        if (object.Component("LinkController") != nullptr) {
            if (ownLinkGroup < 0) {
                Problem("link '" + object.name + "' lies below no link group");
            } else {
                _linkGroups[static_cast<size_t>(ownLinkGroup)].links.push_back(LinkRead{&object, ownLinkGroup});
            }
        }
        for (const auto& child : object.children) {
            Walk(*child, matrix, ownLinkGroup, ownTileGroup, ownHidden);
        }
    }

    rules::StepLayout Build() {
        rules::StepLayout layout;
        layout.source = _label;
        for (size_t lg = 0; lg < _linkGroups.size(); ++lg) {
            const LinkGroupRead& read = _linkGroups[lg];
            rules::LayoutLinkGroup linkGroup;
            linkGroup.name = read.object->name;
            const nlohmann::json* hidden = read.object->FieldOf("LinkGroupController", "isHidden");
            linkGroup.isHidden = hidden != nullptr && hidden->get<bool>();
            if (const nlohmann::json* unlocks =
                    read.object->FieldOf("LinkGroupController", "linkGroupControllersUnlock")) {
                for (const nlohmann::json& target : *unlocks) {
                    // An entry that is not a string is treated like an unknown id, so both end in
                    // the same message.
                    const auto it =
                        target.is_string() ? _linkGroupById.find(target.get<std::string>()) : _linkGroupById.end();
                    if (it == _linkGroupById.end()) {
                        Problem("link group '" + linkGroup.name + "' unlocks " + target.dump() +
                                ", which is no link group of the step");
                    } else {
                        // The index holds for the layout too, because Build adds one link group
                        // for each one read, in the same order.
                        linkGroup.unlocks.push_back(it->second);
                    }
                }
            }
            for (const GroupRead& group : read.groups) {
                linkGroup.tileGroups.push_back(TileGroup(group));
            }
            for (const LinkRead& link : read.links) {
                rules::LayoutLink layoutLink;
                if (Link(link, static_cast<int>(lg), layoutLink)) {
                    linkGroup.links.push_back(layoutLink);
                }
            }
            layout.linkGroups.push_back(linkGroup);
        }
        return layout;
    }

private:
    void Problem(const std::string& message) { _errors.push_back(_label + ": " + message); }

    // The tile has to stand on the plane y = 0 as well as on the grid. After a problem the cell is
    // still returned, so the remaining tiles get checked too.
    rules::Cell CellOf(const TileRead& tile) {
        const glm::vec3 position(tile.matrix[3]);
        rules::Cell cell;
        if (!rules::CellAtPoint(position.x, position.z, _held.pitch, cell) ||
            std::abs(position.y) > rules::kGridTolerance) {
            Problem("tile '" + tile.object->name + "' stands off the board's grid of " + std::to_string(_held.pitch));
        }
        CheckCollider(tile);
        return cell;
    }

    // A held block reaches the tile's collider and touches one tile at a time.
    void CheckCollider(const TileRead& tile) {
        if (tile.object->Component("BoxCollider") == nullptr) {
            Problem("tile '" + tile.object->name + "' has no collider");
            return;
        }
        const glm::vec3 scales = AxisScales(tile.matrix);
        const glm::vec3 half = ColliderSize(*tile.object) * scales * 0.5f;
        const float centreY = tile.matrix[3].y + ColliderCentre(*tile.object).y * scales.y;
        const float limit = _held.pitch * 0.5f + 1e-4f;
        // Neighbouring tiles are one pitch apart, so a block can reach two of them only if the two
        // halves add up to more than half the pitch. With a pitch of 1, halves of 0.25 and 0.25
        // pass, while 0.35 and 0.25 give 0.6 and fail.
        if (half.x + _held.blockHalf.x > limit || half.z + _held.blockHalf.z > limit) {
            Problem("tile '" + tile.object->name +
                    "': half its collider and half a held block's exceed half the pitch, "
                    "so a block would touch two tiles");
        }
        // Boxes that merely touch do not count: half heights of 0.25 and 0.25 with the centres 0.5
        // apart are reported.
        if (std::abs(centreY - _held.blockCentreY) >= half.y + _held.blockHalf.y) {
            Problem("tile '" + tile.object->name +
                    "': its collider does not reach the height of a held block's collider, the tiles' plane");
        }
        if (!ColliderIsTrigger(*tile.object) && !_held.blockIsTrigger) {
            Problem("tile '" + tile.object->name + "': neither its collider nor the block's is a trigger");
        }
        // The sensors may stand off their tiles, but all the same way, so that they keep the
        // grid and a block still meets one at a time.
        const glm::vec3 centre = ColliderCentre(*tile.object);
        // The 3x3 part leaves out the tile's position and keeps its rotation and scale, so shifts
        // are compared in the board's directions. The same local centre in a turned group
        // therefore gives another shift.
        const glm::vec3 shift = glm::mat3(tile.matrix) * glm::vec3(centre.x, 0.0f, centre.z);
        if (!_hasSensorShift) {
            _sensorShift = shift;
            _hasSensorShift = true;
        } else if (glm::length(shift - _sensorShift) > rules::kGridTolerance) {
            Problem("tile '" + tile.object->name +
                    "': its collider stands off the tile another way than the "
                    "other tiles' do");
        }
    }

    // Cells and tiles are filled in the order of the walk, which is the order PlaceTileGroup tests
    // for a line. Reading the cells also runs the collider checks.
    rules::LayoutTileGroup TileGroup(const GroupRead& group) {
        rules::LayoutTileGroup out;
        out.name = group.object->name;
        std::vector<rules::Cell> cells;
        for (const int tile : group.tiles) {
            cells.push_back(CellOf(_tiles[static_cast<size_t>(tile)]));
            rules::LayoutTile layoutTile;
            const nlohmann::json* reverse =
                _tiles[static_cast<size_t>(tile)].object->FieldOf("TileController", "isReverseLink");
            layoutTile.isReverseLink = reverse != nullptr && reverse->get<bool>();
            out.tiles.push_back(layoutTile);
        }
        if (!rules::PlaceTileGroup(cells, YawDegrees(group.matrix), out)) {
            Problem("tile group '" + out.name + "': its tiles do not stand in a line of neighbouring cells in order");
        }
        return out;
    }

    // The result names a tile by its group and its index in that group, without a link group, so
    // both ends must lie in the link's own. On false a problem has been recorded and Build leaves
    // the link out.
    bool Link(const LinkRead& link, const int linkGroup, rules::LayoutLink& out) {
        const TileRead* ends[2] = {nullptr, nullptr};
        const char* names[2] = {"tile1", "tile2"};
        for (int end = 0; end < 2; ++end) {
            const nlohmann::json* value = link.object->FieldOf("LinkController", names[end]);
            const auto it =
                value != nullptr && value->is_string() ? _tileById.find(value->get<std::string>()) : _tileById.end();
            if (it == _tileById.end()) {
                Problem("link '" + link.object->name + "': " + names[end] + " names no tile of the step");
                return false;
            }
            ends[end] = &_tiles[static_cast<size_t>(it->second)];
            if (ends[end]->linkGroup != linkGroup) {
                Problem("link '" + link.object->name + "': " + names[end] + " lies in another link group");
                return false;
            }
        }
        out.tileGroup1 = ends[0]->tileGroup;
        out.tile1 = ends[0]->index;
        out.tileGroup2 = ends[1]->tileGroup;
        out.tile2 = ends[1]->index;
        return true;
    }

    std::string _label;
    HeldGroupGeometry _held;
    glm::vec3 _sensorShift{0.0f};
    // A flag of its own, since a shift of zero is a valid first value.
    bool _hasSensorShift = false;
    std::vector<std::string>& _errors;
    std::vector<LinkGroupRead> _linkGroups;
    // All tiles of the step in one list; GroupRead::tiles and _tileById hold indices into it.
    std::vector<TileRead> _tiles;
    std::map<std::string, int> _tileById;
    std::map<std::string, int> _linkGroupById;
};

}  // namespace

// Writes the geometry only after every check has passed; on false it is left as it was and the
// errors say why.
bool ReadHeldGroupGeometry(const std::filesystem::path& contentRoot, HeldGroupGeometry& geometry,
                           std::vector<std::string>& errors) {
    const ContentFile file = ReadContentFile(contentRoot, SpawnerController::kBlockGroupPath);
    errors.insert(errors.end(), file.errors.begin(), file.errors.end());
    if (!file.errors.empty() || file.roots.size() != 1) {
        if (file.errors.empty()) {
            errors.push_back(file.label + ": a template holds exactly one root object");
        }
        return false;
    }
    // Held: the group lifted and scaled (its own pose aside), its blocks shrunk.
    const ContentObject& root = *file.roots[0];
    // The scale acts before the lift, so the lift itself is not scaled: with a scale of 2 and a
    // lift of 3, a block at y = 1 would come to 5.
    const glm::mat4 held = glm::translate(glm::mat4(1.0f), glm::vec3(0.0f, DragObject::kLiftHeight, 0.0f)) *
                           glm::scale(glm::mat4(1.0f), glm::vec3(DragObject::kHeldScale));
    std::vector<const ContentObject*> blocks;
    std::vector<glm::mat4> matrices;
    for (const auto& child : root.children) {
        CollectBlocks(*child, held, blocks, matrices);
    }
    // Has to come before the spacing is read, which uses the first two matrices.
    if (blocks.size() != 3) {
        errors.push_back(file.label + ": a block group holds three blocks, this one " + std::to_string(blocks.size()));
        return false;
    }
    // Block i lies at offset i along the group's local x, evenly spaced.
    const float pitch = matrices[1][3].x - matrices[0][3].x;
    // The first two blocks set the pitch and the third is tested against it: x of -1, 0, 1 gives a
    // pitch of 1 and expects 1 for the last, so 1.5 there is refused. A pitch of zero or less
    // means the blocks coincide or run backwards.
    for (size_t i = 0; i < blocks.size(); ++i) {
        const glm::vec3 position(matrices[i][3]);
        const float expected = matrices[0][3].x + pitch * static_cast<float>(i);
        if (pitch <= 0.0f || std::abs(position.x - expected) > 1e-4f || std::abs(position.z) > 1e-4f) {
            errors.push_back(file.label + ": the blocks must stand in order along local x, evenly spaced");
            return false;
        }
        if (blocks[i]->Component("BoxCollider") == nullptr) {
            errors.push_back(file.label + ": block " + std::to_string(i) + " has no collider");
            return false;
        }
    }
    // The select scale acts about the block's own origin, so it shrinks the collider but not the
    // pitch, which comes from the unshrunk matrices. The first block's size and trigger flag stand
    // for all three.
    const glm::mat4 block = matrices[0] * glm::scale(glm::mat4(1.0f), glm::vec3(BlockController::kSelectScale));
    const glm::vec3 scales = AxisScales(block);
    geometry.pitch = pitch;
    geometry.blockHalf = ColliderSize(*blocks[0]) * scales * 0.5f;
    // The tiles sense a block where it is drawn: its collider stands on the tiles' plane.
    geometry.blockCentreY = BlockController::kSensedPlaneY;
    geometry.blockIsTrigger = ColliderIsTrigger(*blocks[0]);
    return true;
}

// Expects the geometry of a successful ReadHeldGroupGeometry. The source is set before anything
// can fail, so an empty layout still tells where it came from.
rules::StepLayout ReadStepTemplate(const std::filesystem::path& contentRoot, const std::string& resourcePath,
                                   const HeldGroupGeometry& held, std::vector<std::string>& errors) {
    const ContentFile file = ReadContentFile(contentRoot, resourcePath);
    errors.insert(errors.end(), file.errors.begin(), file.errors.end());
    rules::StepLayout layout;
    layout.source = file.label;
    if (!file.errors.empty()) {
        return layout;
    }
    if (file.roots.size() != 1 || file.roots[0]->Component("StepController") == nullptr) {
        errors.push_back(file.label + ": a step template has one root object, with a StepController");
        return layout;
    }
    // The list may already hold problems from earlier calls, so only its growth from here on
    // empties this layout.
    const size_t before = errors.size();
    StepReader reader(file.label, held, errors);
    // The step settles at the board's origin: its own position is where it slides in from.
    const ContentObject& root = *file.roots[0];
    const glm::mat4 settled = glm::mat4_cast(root.rotation) * glm::scale(glm::mat4(1.0f), root.scale);
    // The root itself is not walked; its rotation and scale reach the children through the matrix,
    // and -1 means no link group or tile group yet.
    for (const auto& child : root.children) {
        reader.Walk(*child, settled, -1, -1, false);
    }
    layout = reader.Build();
    if (errors.size() > before) {
        layout.linkGroups.clear();
    }
    return layout;
}

}  // namespace layoutcheck
