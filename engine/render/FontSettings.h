#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace hl {

// The font every text of the game uses: the first .ttf file (by name) under
// contentDir/Fonts when there is one, else the system's DejaVu Sans; empty
// when there is neither.
std::string ChooseFontPath(const std::string& contentDir);

// The system's font folders, as the XDG base directories name them:
// $XDG_DATA_HOME/fonts (~/.local/share/fonts), ~/.fonts, then each
// $XDG_DATA_DIRS/fonts (/usr/local/share/fonts, /usr/share/fonts).
std::vector<std::filesystem::path> SystemFontFolders();

// DejaVu Sans (DejaVuSans.ttf) found anywhere under the system's font
// folders; empty when none holds it.
std::string SystemFontPath();

// One line for a missing font, naming the places looked in.
std::string MissingFontMessage(const std::string& contentDir);

}  // namespace hl
