#pragma once

namespace huelink {

// The level strip's components, by the names content uses.
void RegisterLevelMarkerTypes();

}  // namespace huelink
