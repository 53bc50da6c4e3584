#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace hl {

// A hierarchy read from a content file, kept as dormant objects (they never
// wake or run) and copied by Instantiate. Scene files are templates too,
// with any number of roots; a template file has exactly one.
class Template {
public:
    explicit Template(std::string path);

    // The single root; throws std::logic_error when there is not exactly one.
    GameObject& GetRoot() const;
    const std::vector<GameObject*>& GetRoots() const { return _roots; }
    Scene& GetStorage() { return _storage; }

    void AddRoot(GameObject& root) { _roots.push_back(&root); }

private:
    std::string _path;
    Scene _storage;
    std::vector<GameObject*> _roots;
};

}  // namespace hl
