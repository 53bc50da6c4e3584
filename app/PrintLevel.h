#pragma once

#include <ostream>

namespace huelink {

// Builds the design of stored level `level` in a throwaway in-memory store
// and writes its loop level, layout folder, steps and queue. Leaves a fresh
// in-memory store and an empty design cache behind.
void PrintLevel(std::ostream& out, int level);

}  // namespace huelink
