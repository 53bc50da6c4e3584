#include "StepTemplate.h"

#include <cmath>
#include <deque>
#include <string>
#include <vector>

namespace layoutgen {

using namespace huelink;

using rules::Cell;
using rules::LayoutLink;
using rules::LayoutLinkGroup;
using rules::LayoutTileGroup;
using rules::StepLayout;

namespace {

// Four decimals keep the files short and the same on every machine.
double Round(const double value) {
    const double rounded = std::round(value * 10000.0) / 10000.0;
    return rounded == 0.0 ? 0.0 : rounded;
}

// Whole numbers are written as integers.
nlohmann::ordered_json Number(const double value) {
    const double rounded = Round(value);
    if (rounded == std::floor(rounded) && std::abs(rounded) < 1e6) {
        return nlohmann::ordered_json(static_cast<long long>(rounded));
    }
    return nlohmann::ordered_json(rounded);
}

nlohmann::ordered_json Vector(const double x, const double y, const double z) {
    return nlohmann::ordered_json::array({Number(x), Number(y), Number(z)});
}

struct Point {
    double x = 0.0;
    double z = 0.0;
};

Point CellPoint(const Cell& cell, const BoardGeometry& geometry) {
    return Point{(static_cast<float>(cell.x) - geometry.centreX) * geometry.tilePitch,
                 (geometry.centreY - static_cast<float>(cell.y)) * geometry.tilePitch};
}

// The y angle of a tile group: its tiles run along its local x, which a turn of 90 degrees
// points down the screen (world -z), as the deck turns a COLUMN block group.
double GroupAngle(const LayoutTileGroup& group) {
    const double angle = group.orientation == OrientationType::COLUMN ? 90.0 : 0.0;
    return group.isTurned ? angle + 180.0 : angle;
}

Point GroupCentre(const LayoutTileGroup& group, const BoardGeometry& geometry) {
    Point sum;
    const int count = static_cast<int>(group.tiles.size());
    for (int tile = 0; tile < count; ++tile) {
        const Point point = CellPoint(group.TileCell(tile), geometry);
        sum.x += point.x;
        sum.z += point.z;
    }
    return Point{sum.x / count, sum.z / count};
}

// A point of the link group's space in the space of a tile group turned by `angle` about y.
Point IntoGroup(const Point& point, const Point& centre, const double angle) {
    const double radians = angle * 3.14159265358979323846 / 180.0;
    const double dx = point.x - centre.x;
    const double dz = point.z - centre.z;
    // Inverse of a turn about y: x' = x cos + z sin ... turned back by -angle.
    return Point{dx * std::cos(radians) - dz * std::sin(radians), dx * std::sin(radians) + dz * std::cos(radians)};
}

// An object with its keys in the order people look for them.
nlohmann::ordered_json Ordered(const nlohmann::ordered_json& object) {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const char* key : {"name", "id", "tag", "layer", "active", "position", "rotation", "scale", "components"}) {
        if (object.contains(key)) {
            out[key] = object[key];
        }
    }
    for (const auto& item : object.items()) {
        if (!out.contains(item.key()) && item.key() != "children") {
            out[item.key()] = item.value();
        }
    }
    if (object.contains("children")) {
        out["children"] = object["children"];
    }
    return out;
}

void AddChild(nlohmann::ordered_json& parent, const nlohmann::ordered_json& child) {
    if (!parent.contains("children")) {
        parent["children"] = nlohmann::ordered_json::array();
    }
    parent["children"].push_back(Ordered(child));
}

std::string TileId(const int linkGroup, const int tileGroup, const int tile) {
    return "lg" + std::to_string(linkGroup) + ".tg" + std::to_string(tileGroup) + ".t" + std::to_string(tile);
}

// The isReverseLink flags of one link group: the layout's, then alternating along the links.
std::vector<std::vector<bool>> ReverseFlags(const LayoutLinkGroup& linkGroup) {
    std::vector<std::vector<bool>> flags;
    std::vector<std::vector<bool>> fixed;
    for (const LayoutTileGroup& group : linkGroup.tileGroups) {
        std::vector<bool> groupFlags;
        for (const rules::LayoutTile& tile : group.tiles) {
            groupFlags.push_back(tile.isReverseLink);
        }
        flags.push_back(groupFlags);
        fixed.push_back(groupFlags);
    }
    std::vector<std::vector<bool>> assigned = fixed;
    auto neighbours = [&linkGroup](const int group, const int tile) {
        std::vector<std::pair<int, int>> out;
        for (const LayoutLink& link : linkGroup.links) {
            if (link.tileGroup1 == group && link.tile1 == tile) {
                out.emplace_back(link.tileGroup2, link.tile2);
            } else if (link.tileGroup2 == group && link.tile2 == tile) {
                out.emplace_back(link.tileGroup1, link.tile1);
            }
        }
        return out;
    };
    // Start from the tiles the layout marks, then from the others in order.
    std::deque<std::pair<int, int>> queue;
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t group = 0; group < flags.size(); ++group) {
            for (size_t tile = 0; tile < flags[group].size(); ++tile) {
                const bool marked = fixed[group][tile];
                if ((pass == 0) != marked || (pass == 1 && assigned[group][tile])) {
                    continue;
                }
                assigned[group][tile] = true;
                queue.emplace_back(static_cast<int>(group), static_cast<int>(tile));
                while (!queue.empty()) {
                    const auto [g, t] = queue.front();
                    queue.pop_front();
                    for (const auto& [ng, nt] : neighbours(g, t)) {
                        if (assigned[static_cast<size_t>(ng)][static_cast<size_t>(nt)]) {
                            continue;
                        }
                        assigned[static_cast<size_t>(ng)][static_cast<size_t>(nt)] = true;
                        flags[static_cast<size_t>(ng)][static_cast<size_t>(nt)] =
                            !flags[static_cast<size_t>(g)][static_cast<size_t>(t)];
                        queue.emplace_back(ng, nt);
                    }
                }
            }
        }
    }
    return flags;
}

// The tile's collider centre, given for a row group, turned into the space of a group turned by
// `angle`, so that it stands at the same world offset whatever the group's turn.
void TurnSensor(nlohmann::ordered_json& tile, const double angle) {
    nlohmann::ordered_json& fields = ComponentFields(tile, "BoxCollider");
    if (!fields.contains("center")) {
        return;
    }
    nlohmann::ordered_json& centre = fields["center"];
    const Point turned = IntoGroup(Point{centre[0].get<double>(), centre[2].get<double>()}, Point{}, angle);
    centre = Vector(turned.x, centre[1].get<double>(), turned.z);
}

// The tile's part of its group's plate: from halfway to the tile before to halfway to the next,
// or `plateRim` past the tile at an end of the group.
void StretchPlate(nlohmann::ordered_json& tile, const int index, const int count, const BoardGeometry& geometry) {
    if (!tile.contains("children")) {
        return;
    }
    for (nlohmann::ordered_json& child : tile["children"]) {
        if (child.value("name", "") != "Plate") {
            continue;
        }
        const double left = index == 0 ? -geometry.plateRim : -geometry.tilePitch / 2.0;
        const double right = index == count - 1 ? geometry.plateRim : geometry.tilePitch / 2.0;
        nlohmann::ordered_json position = child.contains("position") ? child["position"] : Vector(0.0, 0.0, 0.0);
        nlohmann::ordered_json scale = child.contains("scale") ? child["scale"] : Vector(1.0, 1.0, 1.0);
        position[0] = Number((left + right) / 2.0);
        scale[0] = Number(right - left);
        child["position"] = position;
        child["scale"] = scale;
    }
}

}  // namespace

nlohmann::ordered_json BuildStepTemplate(const StepLayout& layout, const int step, const Pieces& pieces,
                                         const BoardGeometry& geometry) {
    nlohmann::ordered_json root = Stamp(pieces.step, "step");
    root["name"] = "Step" + std::to_string(step);

    // Link groups are named by index in the unlock lists.
    for (size_t lg = 0; lg < layout.linkGroups.size(); ++lg) {
        const LayoutLinkGroup& linkGroup = layout.linkGroups[lg];
        const std::string lgId = "lg" + std::to_string(lg);
        nlohmann::ordered_json linkGroupObject = Stamp(pieces.linkGroup, lgId);
        linkGroupObject["name"] = linkGroup.name;
        linkGroupObject["position"] = Vector(0.0, linkGroup.isHidden ? geometry.hiddenDepth : 0.0, 0.0);
        nlohmann::ordered_json& fields = ComponentFields(linkGroupObject, "LinkGroupController");
        fields["index"] = static_cast<int>(lg);
        fields["isHidden"] = linkGroup.isHidden;
        nlohmann::ordered_json unlocks = nlohmann::ordered_json::array();
        for (const int target : linkGroup.unlocks) {
            unlocks.push_back("lg" + std::to_string(target));
        }
        fields["linkGroupControllersUnlock"] = unlocks;

        const std::vector<std::vector<bool>> reverse = ReverseFlags(linkGroup);
        std::vector<nlohmann::ordered_json> groupObjects;
        for (size_t tg = 0; tg < linkGroup.tileGroups.size(); ++tg) {
            const LayoutTileGroup& group = linkGroup.tileGroups[tg];
            const std::string tgId = lgId + ".tg" + std::to_string(tg);
            nlohmann::ordered_json groupObject = Stamp(pieces.tileGroup, tgId);
            const Point centre = GroupCentre(group, geometry);
            groupObject["name"] = group.name;
            groupObject["position"] = Vector(centre.x, 0.0, centre.z);
            groupObject["rotation"] = Vector(0.0, GroupAngle(group), 0.0);
            const double scale = linkGroup.isHidden ? geometry.hiddenScale : 1.0;
            groupObject["scale"] = Vector(scale, scale, scale);
            const int count = static_cast<int>(group.tiles.size());
            for (int tile = 0; tile < count; ++tile) {
                nlohmann::ordered_json tileObject =
                    Stamp(pieces.tile, TileId(static_cast<int>(lg), static_cast<int>(tg), tile));
                tileObject["name"] = "Tile" + std::to_string(tile);
                tileObject["position"] = Vector((tile - (count - 1) / 2.0) * geometry.tilePitch, 0.0, 0.0);
                ComponentFields(tileObject, "TileController")["isReverseLink"] =
                    static_cast<bool>(reverse[tg][static_cast<size_t>(tile)]);
                TurnSensor(tileObject, GroupAngle(group));
                StretchPlate(tileObject, tile, count, geometry);
                AddChild(groupObject, tileObject);
            }
            groupObjects.push_back(groupObject);
        }

        for (size_t index = 0; index < linkGroup.links.size(); ++index) {
            const LayoutLink& link = linkGroup.links[index];
            const LayoutTileGroup& group1 = linkGroup.tileGroups[static_cast<size_t>(link.tileGroup1)];
            const LayoutTileGroup& group2 = linkGroup.tileGroups[static_cast<size_t>(link.tileGroup2)];
            const bool tile1Reversed = reverse[static_cast<size_t>(link.tileGroup1)][static_cast<size_t>(link.tile1)];
            // The bar's -z end is at its plain tile: a fill from there grows towards +z.
            Point from = CellPoint(group1.TileCell(link.tile1), geometry);
            Point to = CellPoint(group2.TileCell(link.tile2), geometry);
            if (tile1Reversed) {
                std::swap(from, to);
            }
            const double length = std::hypot(to.x - from.x, to.z - from.z);
            const double angle = std::atan2(to.x - from.x, to.z - from.z) * 180.0 / 3.14159265358979323846;
            const Point middle{(from.x + to.x) / 2.0, (from.z + to.z) / 2.0};
            // Links sit below the tile group of their tile1, so that a hidden group's links
            // grow with it.
            const double groupAngle = GroupAngle(group1);
            const Point local = IntoGroup(middle, GroupCentre(group1, geometry), groupAngle);
            double localAngle = std::fmod(angle - groupAngle + 720.0, 360.0);
            localAngle = localAngle >= 180.0 ? localAngle - 360.0 : localAngle;

            nlohmann::ordered_json linkObject = Stamp(pieces.link, lgId + ".link" + std::to_string(index));
            linkObject["name"] = "Link" + std::to_string(index);
            linkObject["position"] = Vector(local.x, 0.0, local.z);
            linkObject["rotation"] = Vector(0.0, localAngle, 0.0);
            nlohmann::ordered_json& linkFields = ComponentFields(linkObject, "LinkController");
            linkFields["tile1"] = TileId(static_cast<int>(lg), link.tileGroup1, link.tile1);
            linkFields["tile2"] = TileId(static_cast<int>(lg), link.tileGroup2, link.tile2);
            // The bars take the link's length along z.
            for (nlohmann::ordered_json& bar : linkObject["children"]) {
                nlohmann::ordered_json scale = bar.contains("scale") ? bar["scale"] : Vector(1.0, 1.0, 1.0);
                scale[2] = Number(length - geometry.barInset);
                bar["scale"] = scale;
            }
            AddChild(groupObjects[static_cast<size_t>(link.tileGroup1)], linkObject);
        }
        for (const nlohmann::ordered_json& groupObject : groupObjects) {
            AddChild(linkGroupObject, groupObject);
        }
        AddChild(root, linkGroupObject);
    }
    nlohmann::ordered_json file = nlohmann::ordered_json::object();
    file["objects"] = nlohmann::ordered_json::array({Ordered(root)});
    return file;
}

}  // namespace layoutgen
