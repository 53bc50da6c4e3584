#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <unordered_map>

#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonReader.h"

namespace hl {

class Object;

// The objects and components of one content file by their "id".
using ContentIds = std::unordered_map<std::string, Object*>;

// Sets the fields that `declare` visits (a Fields() of a component or an
// object) from the JSON object `fields` at `path` of `file`. References
// name ids of `ids`. A key that is neither a declared field nor one of
// `others`, which the caller reads itself, is refused with `refusal`.
void ReadDeclaredFields(const JsonReader& file, const ContentIds& ids, const JsonValue& fields, const FieldPath& path,
                        const std::function<void(FieldVisitor&)>& declare,
                        std::initializer_list<const char*> others = {}, const char* refusal = "unknown field");

}  // namespace hl
