#pragma once

#include <filesystem>
#include <string>

namespace hl {

// The user's data folder of the program `name`: "$XDG_DATA_HOME/{name}" when
// that variable holds an absolute path, else "$HOME/.local/share/{name}".
std::filesystem::path DefaultDataFolder(const std::string& name);

// Makes `folder` and any missing parents; the folder itself, when made here,
// is owner-only (0700). Throws std::filesystem::filesystem_error on failure.
void CreateDataFolder(const std::filesystem::path& folder);

}  // namespace hl
