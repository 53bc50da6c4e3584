#include "engine/graphics/Material.h"

#include "engine/content/JsonReader.h"
#include "engine/content/Resources.h"

namespace hl {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const JsonFile file(path, ".json");
    const nlohmann::json& root = file.Root();
    file.CheckKeys(root, "", {"color", "transparent", "renderQueue"});
    auto material = std::make_shared<Material>();
    material->name = path;
    if (root.contains("transparent")) {
        material->transparent = file.ReadBool(root["transparent"], "transparent");
    }
    material->renderQueue = material->transparent ? kTransparentQueue : kOpaqueQueue;
    if (root.contains("color")) {
        material->color = file.ReadColor(root["color"], "color");
    }
    if (root.contains("renderQueue")) {
        material->renderQueue = file.ReadInt(root["renderQueue"], "renderQueue");
    }
    return material;
}

void RegisterMaterialLoader() { Resources::RegisterLoader<Material>("Material", &Material::Load); }

}  // namespace hl
