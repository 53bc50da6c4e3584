/*
 * Draws nothing: it counts frames and gives out texture handles without opening the files.
 */
#include <algorithm>

#include "engine/render/Renderer.h"

namespace hl {

void HeadlessRenderer::Render(const RenderList& frame) {
    (void)frame;
    ++_frames;
}

TextureHandle HeadlessRenderer::LoadTexture(const std::string& path) {
    // A path seen before keeps its handle, its place plus one: the second path gets 2.
    const auto found = std::find(_texturePaths.begin(), _texturePaths.end(), path);
    if (found != _texturePaths.end()) {
        return {static_cast<std::uint32_t>(found - _texturePaths.begin()) + 1};
    }
    _texturePaths.push_back(path);
    return {static_cast<std::uint32_t>(_texturePaths.size())};
}

}  // namespace hl
