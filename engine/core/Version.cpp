#include "engine/core/Version.h"

namespace hl {

// Wraps two macros in functions, so callers need no access to them.
const char* ProductName() { return HUELINK_PRODUCT_NAME; }
const char* ProductVersion() { return HUELINK_VERSION; }

}  // namespace hl
