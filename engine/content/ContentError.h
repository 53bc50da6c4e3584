#pragma once

#include <stdexcept>
#include <string>

namespace hl {

// Bad or missing content. The message names the file and, where there is
// one, the field: "Prefabs/X.json: objects[3].components[1].speed: expected a number".
class ContentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace hl
