#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace hl {

// The running program's executable, from /proc/self/exe; empty when unknown.
std::filesystem::path ExecutablePath();

// The folders a program looks for its content in: the one beside the
// executable in the install layout (<bin>/../share/<name>; a developer's
// build tree links its content there too). None when the executable is
// unknown.
std::vector<std::filesystem::path> ContentRootCandidates(const std::filesystem::path& executable);

// The first of `candidates` that holds the scene `scene` ("Loading" is
// Scenes/Loading.json). When none does, nullopt and one line in `error`
// naming every folder looked in.
std::optional<std::filesystem::path> FindContentRoot(const std::vector<std::filesystem::path>& candidates,
                                                     const std::string& scene, std::string& error);

}  // namespace hl
