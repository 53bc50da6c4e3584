#pragma once

namespace huelink {

// Registers the components of the game flow (loading, screens, header, goal
// bar, give-up, pause, settings, button effects) with content.
void RegisterFlowTypes();

}  // namespace huelink
