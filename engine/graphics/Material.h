#pragma once

#include <memory>
#include <string>

#include <glm/vec4.hpp>

namespace hl {

// How a surface looks: a colour, whether it is blended, and its place in the
// draw order. Loaded by resource path ("Materials/Color/Red" is the file
// Materials/Color/Red.json):
//
//     { "color": "#E53935", "transparent": false, "renderQueue": 2000 }
//
// Every key is optional. A loaded material is shared by every renderer that
// names it; MeshRenderer::GetMaterial() gives a renderer its own copy.
class Material {
public:
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    std::string name;  // the resource path, or "" for a material made in code
    glm::vec4 color{1.0f};
    bool transparent = false;
    int renderQueue = kOpaqueQueue;

    // Reads the material file of `path`; throws ContentError naming the file.
    static std::shared_ptr<Material> Load(const std::string& path);
};

// Lets content fields of type std::shared_ptr<Material> load by path.
void RegisterMaterialLoader();

}  // namespace hl
