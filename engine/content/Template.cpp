/*
 * Keeps a template's path for its error message and hands out its root when there is exactly one.
 */
#include "engine/content/Template.h"

#include <stdexcept>

namespace hl {

// _path is declared before _storage, so the copy is taken before the string is moved from.
Template::Template(std::string path) : _path(path), _storage(std::move(path), nullptr) {}

GameObject& Template::GetRoot() const {
    if (_roots.size() != 1) {
        throw std::logic_error(_path + ": a template copy needs exactly one root object");
    }
    return *_roots.front();
}

}  // namespace hl
