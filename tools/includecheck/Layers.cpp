/*
 * Holds the table of layers and answers two questions about it: which layer a file lies in, and
 * whether one layer may include another. LayerOf hands out pointers into the one static table, and
 * MayInclude relies on that when it compares layers by address.
 */
#include "Layers.h"

#include <algorithm>

namespace includecheck {

// Permissions are not followed through: "app" may include "bot", yet still has to list "game" and
// "models" itself.
const std::vector<Layer>& Layers() {
    static const std::vector<Layer> layers = {
        {"engine", {"engine"}, {}},
        {"backend", {"engine/backend"}, {"engine"}},
        {"models", {"game/Models"}, {}},
        {"rules", {"game/Rules"}, {"models"}},
        {"game", {"game"}, {"models", "engine"}},
        {"bot", {"bot"}, {"game", "rules", "models", "engine"}},
        {"app", {"app"}, {"bot", "game", "rules", "models", "engine", "backend"}},
        {"tools", {"tools"}, {"game", "rules", "models", "engine"}},
        {"window tools",
         {"tools/backend_smoke", "tools/boardview", "tools/e2e_window", "tools/spritegen", "tools/window_pixels"},
         {"tools", "game", "rules", "models", "engine", "backend"}},
        {"bench", {"bench"}, {"bot", "game", "rules", "models", "engine", "backend"}},
        {"tests", {"tests"}, {"tools", "window tools", "app", "bot", "game", "rules", "models", "engine", "backend"}},
    };
    return layers;
}

const Layer* LayerOf(const std::string& file) {
    const Layer* found = nullptr;
    std::size_t foundLength = 0;
    for (const Layer& layer : Layers()) {
        for (const std::string& folder : layer.folders) {
            // The slash after the folder stops "tools" from claiming "toolset/A.cpp". For
            // "tools/e2e_window/main.cpp" both "tools" (5) and "tools/e2e_window" (16) match, and
            // the longer gives "window tools".
            if (folder.size() > foundLength && file.size() > folder.size() &&
                file.compare(0, folder.size(), folder) == 0 && file[folder.size()] == '/') {
                found = &layer;
                foundLength = folder.size();
            }
        }
    }
    return found;
}

bool MayInclude(const Layer& from, const Layer& to) {
    return &from == &to || std::find(from.mayInclude.begin(), from.mayInclude.end(), to.name) != from.mayInclude.end();
}

}  // namespace includecheck
