#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace hl {

// Parses the JSON text of content file `label`. Bad JSON, and a number
// beyond what a double holds, throw ContentError naming the file and, where
// the parser got that far, the field: "Scenes/X.json: not valid JSON at
// objects[2].size: ...".
nlohmann::json ParseContentJson(const std::string& label, const std::string& text);

}  // namespace hl
