#pragma once

#include <memory>
#include <string>

namespace hl {

class Template;

// Reads a scene or template file; `label` names the file in errors
// ("Prefabs/X.json"). A template has exactly one root object. Throws
// ContentError for anything wrong in it.
//
// File layout:
//   { "objects": [ {
//       "name": "Board", "id": "board", "tag": "Untagged", "layer": 0, "active": true,
//       "position": [0, 0, 0], "rotation": [0, 90, 0] (Euler degrees) or [x, y, z, w],
//       "scale": [1, 1, 1],
//       "components": [ { "type": "BoardController", "id": "boardCtl", "enabled": true,
//                         "fields": { "speed": 2, "target": "someId" } } ],
//       "children": [ ...objects... ] } ] }
// Every key is optional but a component's "type". An object may instead be
// { "template": "Prefabs/X", ... }: a copy of that template's root, whose
// name, id, tag, layer, pose, active flag and extra children the entry may
// give, but no components. References name the "id"
// of an object or component of the same file (null for none); a component
// field naming an object takes its first component of the field's type.
// Colours are [r, g, b(, a)] from 0 to 1, or "#RRGGBB" / "#RRGGBBAA".
// Enums are value names. Resources are resource paths. A call is
// { "target": "id", "method": "TypeName.MethodName" }.
std::shared_ptr<Template> ReadTemplate(const std::string& label, const std::string& text, bool singleRoot);

// The content of scene `name`: the file "Scenes/{name}.json".
std::shared_ptr<Template> LoadSceneContent(const std::string& name);

}  // namespace hl
