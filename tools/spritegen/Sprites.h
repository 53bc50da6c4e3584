#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace spritegen {

struct Sprite {
    std::string name;  // resource path under Images/, without ".png"
    Canvas canvas;
};

// Every sprite of the game, drawn afresh; the same on every run.
std::vector<Sprite> AllSprites();

// The game's icon for the desktop (256 x 256), installed beside the desktop entry.
Sprite DesktopIcon();

}  // namespace spritegen
