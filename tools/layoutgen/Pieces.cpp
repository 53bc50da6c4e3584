/*
 * Loads the board pieces once and makes renamed copies of them, so that one piece can appear many
 * times in a template without two copies sharing an id. Stamp works in two passes: CollectIds maps
 * each old id to its new one, then Rename applies the map to the ids and to the component fields
 * that refer to them. Callers then fill in a copy through ComponentFields. Loading problems are
 * collected as messages, while a missing component is thrown.
 */
#include "Pieces.h"

#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>

namespace layoutgen {

namespace {

// `piece` is assigned only after the file has parsed and passed the check, so a failed load leaves
// it as it was.
bool LoadPiece(const std::filesystem::path& contentRoot, const std::string& name, nlohmann::ordered_json& piece,
               std::vector<std::string>& errors) {
    const std::filesystem::path path = contentRoot / "Prefabs" / "Board" / (name + ".json");
    std::ifstream file(path);
    if (!file) {
        errors.push_back(path.string() + ": cannot read the board piece");
        return false;
    }
    std::stringstream text;
    text << file.rdbuf();
    try {
        const nlohmann::ordered_json root = nlohmann::ordered_json::parse(text.str());
        // The order of these tests matters: indexing a const JSON object by a key it lacks is
        // undefined, so contains has to come first.
        if (!root.contains("objects") || !root["objects"].is_array() || root["objects"].size() != 1) {
            errors.push_back(path.string() + ": a board piece holds exactly one root object");
            return false;
        }
        piece = root["objects"][0];
    } catch (const nlohmann::json::exception& error) {
        errors.push_back(path.string() + ": " + error.what());
        return false;
    }
    return true;
}

// The prefix is handed down unchanged, so new ids are flat: with prefix "lg0.link2", an object
// "Fill" becomes "lg0.link2/Fill" at any depth. Ids must therefore be unique within the whole
// piece, since a repeated one would share a single map entry. The root's id maps to the bare
// prefix.
void CollectIds(const nlohmann::ordered_json& object, std::map<std::string, std::string>& ids,
                const std::string& prefix, bool isRoot) {
    if (object.contains("id")) {
        const std::string id = object["id"].get<std::string>();
        ids[id] = isRoot ? prefix : prefix + "/" + id;
    }
    if (object.contains("components")) {
        for (const nlohmann::ordered_json& component : object["components"]) {
            if (component.contains("id")) {
                const std::string id = component["id"].get<std::string>();
                ids[id] = prefix + "/" + id;
            }
        }
    }
    if (object.contains("children")) {
        for (const nlohmann::ordered_json& child : object["children"]) {
            CollectIds(child, ids, prefix, false);
        }
    }
}

// A string is replaced only when the whole of it equals a collected id; other text stays. Arrays
// are searched to any depth, but objects inside a field are not entered.
void RenameValue(nlohmann::ordered_json& value, const std::map<std::string, std::string>& ids) {
    if (value.is_string()) {
        const auto it = ids.find(value.get<std::string>());
        if (it != ids.end()) {
            value = it->second;
        }
    } else if (value.is_array()) {
        for (nlohmann::ordered_json& element : value) {
            RenameValue(element, ids);
        }
    }
}

// Visits the same objects and components as CollectIds. Keep the two walks in step: an id that was
// not collected makes at() throw.
void Rename(nlohmann::ordered_json& object, const std::map<std::string, std::string>& ids) {
    if (object.contains("id")) {
        object["id"] = ids.at(object["id"].get<std::string>());
    }
    if (object.contains("components")) {
        for (nlohmann::ordered_json& component : object["components"]) {
            if (component.contains("id")) {
                component["id"] = ids.at(component["id"].get<std::string>());
            }
            if (component.contains("fields")) {
                for (auto& item : component["fields"].items()) {
                    RenameValue(item.value(), ids);
                }
            }
        }
    }
    if (object.contains("children")) {
        for (nlohmann::ordered_json& child : object["children"]) {
            Rename(child, ids);
        }
    }
}

}  // namespace

bool LoadPieces(const std::filesystem::path& contentRoot, Pieces& pieces, std::vector<std::string>& errors) {
    // LoadPiece stands to the left of `&& ok` in the calls below, so each piece is tried even
    // after a failure and one run reports all the broken files.
    bool ok = LoadPiece(contentRoot, "Step", pieces.step, errors);
    ok = LoadPiece(contentRoot, "LinkGroup", pieces.linkGroup, errors) && ok;
    ok = LoadPiece(contentRoot, "TileGroup", pieces.tileGroup, errors) && ok;
    ok = LoadPiece(contentRoot, "Tile", pieces.tile, errors) && ok;
    ok = LoadPiece(contentRoot, "Link", pieces.link, errors) && ok;
    return ok;
}

nlohmann::ordered_json Stamp(const nlohmann::ordered_json& piece, const std::string& prefix) {
    std::map<std::string, std::string> ids;
    // The ids are gathered before anything is renamed because a field may name an object that
    // comes later in the tree.
    CollectIds(piece, ids, prefix, true);
    nlohmann::ordered_json copy = piece;
    if (!copy.contains("id")) {
        ids[prefix] = prefix;
    }
    Rename(copy, ids);
    copy["id"] = prefix;
    return copy;
}

nlohmann::ordered_json& ComponentFields(nlohmann::ordered_json& object, const std::string& type) {
    if (object.contains("components")) {
        for (nlohmann::ordered_json& component : object["components"]) {
            if (component.value("type", "") == type) {
                // Missing fields are created so that the caller can assign keys straight away. The
                // reference points into `object` and must not outlive it.
                if (!component.contains("fields")) {
                    component["fields"] = nlohmann::ordered_json::object();
                }
                return component["fields"];
            }
        }
    }
    throw std::runtime_error("board piece '" + object.value("name", "") + "' has no " + type);
}

}  // namespace layoutgen
