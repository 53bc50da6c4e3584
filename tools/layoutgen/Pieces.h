#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace layoutgen {

// The board pieces that a step template is built from, read from the content templates
// "Prefabs/Board/{Step,LinkGroup,TileGroup,Tile,Link}", so that their look is edited in one place.
struct Pieces {
    nlohmann::ordered_json step;
    nlohmann::ordered_json linkGroup;
    nlohmann::ordered_json tileGroup;
    nlohmann::ordered_json tile;
    nlohmann::ordered_json link;
};

// Reads the pieces under a content root; errors name the file.
bool LoadPieces(const std::filesystem::path& contentRoot, Pieces& pieces, std::vector<std::string>& errors);

// A copy of a piece's root object whose ids (of objects and components) all start with
// `prefix`; fields that named an id inside the piece name the renamed id. The root object's
// id becomes `prefix` itself.
nlohmann::ordered_json Stamp(const nlohmann::ordered_json& piece, const std::string& prefix);

// The fields of the first component of `type` on a stamped object; an error when there is none.
nlohmann::ordered_json& ComponentFields(nlohmann::ordered_json& object, const std::string& type);

}  // namespace layoutgen
