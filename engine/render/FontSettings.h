#pragma once

#include <string>

namespace hl {

// The font every text of the game uses: the first .ttf file (by name) under
// contentDir/Fonts when there is one, else the system's DejaVu Sans.
std::string ChooseFontPath(const std::string& contentDir);

// The system font used when the content brings none.
const char* SystemFontPath();

}  // namespace hl
