#pragma once

// Registers the tutorial's component types with content.
void RegisterTutorialTypes();
