#pragma once

namespace huelink {

// Registers the tutorial's component types with content.
void RegisterTutorialTypes();

}  // namespace huelink
