#pragma once

#include <ostream>

#include "engine/platform/KeyValueStore.h"

namespace huelink {

// Writes every entry of `store` as "key<TAB>kind<TAB>value", one a line,
// sorted by key. Floats in their shortest exact form.
void PrintStore(std::ostream& out, const hl::KeyValueStore& store);

}  // namespace huelink
