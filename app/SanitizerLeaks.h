#pragma once

namespace huelink {

// In a build with AddressSanitizer, keeps every library loaded so far (the
// GL driver among them) loaded until exit, so that LeakSanitizer can still
// see what their globals hold; elsewhere it does nothing. Call it once the
// window is open.
void KeepDriversLoaded();

}  // namespace huelink
