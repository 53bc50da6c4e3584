#pragma once

#include <filesystem>

namespace hl {

// The user's data folder of the game: "$XDG_DATA_HOME/huelink" when that
// variable holds an absolute path, else "$HOME/.local/share/huelink".
std::filesystem::path DefaultDataFolder();

// Makes `folder` and any missing parents; the folder itself, when made here,
// is owner-only (0700). Throws std::filesystem::filesystem_error on failure.
void CreateDataFolder(const std::filesystem::path& folder);

}  // namespace hl
