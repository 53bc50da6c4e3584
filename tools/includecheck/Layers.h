#pragma once

#include <string>
#include <vector>

namespace includecheck {

// A part of the tree and the parts its files may include besides its own.
struct Layer {
    std::string name;
    std::vector<std::string> folders;  // from the root; the longest folder that holds a file wins
    std::vector<std::string> mayInclude;
};

// app over bot over game over engine; the engine's backend only under the
// programs (the app, the benches, the tools that open a window or write a
// picture); the tools over the game and the engine; the tests over anything
// they test. The game's models (game/Models) need nothing; its rules model
// (game/Rules) needs only the models, never a scene, and the game itself does
// not include it. The engine's own folders are checked for loops apart.
const std::vector<Layer>& Layers();

// The layer of a file from the root; null when it lies in none.
const Layer* LayerOf(const std::string& file);

bool MayInclude(const Layer& from, const Layer& to);

}  // namespace includecheck
