#pragma once

// The level strip's components, by the names content uses.
void RegisterLevelMarkerTypes();
