#pragma once

#include <memory>
#include <string>

namespace hl {

// An image by resource path: "Images/icon-lock" is the PNG file
// Images/icon-lock.png under the content root. Loaded through Resources
// (Resources::Load<Sprite>), which refuses a missing file.
struct Sprite {
    std::string path;  // the resource path
    std::string file;  // the PNG file the renderer loads
};

// Registers the loader; RegisterUITypes does it.
void RegisterSpriteLoader();

}  // namespace hl
