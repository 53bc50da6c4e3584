#pragma once

#include <cstddef>
#include <string>

#include "engine/content/JsonValue.h"

namespace hl {

// Deeper content is refused before anything reads it: every reader of
// content may then walk it by recursion.
constexpr std::size_t kMaxJsonNesting = 200;

// Parses the JSON text of content file `label`; the document refers to
// `text`, which must outlive it. Bad JSON, content nested deeper than
// kMaxJsonNesting and a number beyond what a double holds throw
// ContentError naming the file and, where the parser got that far, the
// field: "Scenes/X.json: not valid JSON at objects[2].size: ...".
JsonDocument ParseContentJson(const std::string& label, const std::string& text);

}  // namespace hl
