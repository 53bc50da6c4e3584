/*
 * Turns a material's JSON file into a Material, refusing unknown keys before any value is read,
 * and registers that loader so content can name materials by path.
 */
#include "engine/graphics/Material.h"

#include "engine/content/JsonReader.h"
#include "engine/content/Resources.h"

namespace hl {

std::shared_ptr<Material> Material::Load(const std::string& path) {
    const JsonFile file(path, ".json");
    const JsonValue& root = file.Root();
    file.CheckKeys(root, "", {"color", "transparent", "renderQueue"});
    auto material = std::make_shared<Material>();
    material->name = path;
    if (const JsonValue* transparent = root.Find("transparent")) {
        material->transparent = file.ReadBool(*transparent, "transparent");
    }
    // The default queue follows transparency, so it is set after that key is read and before an
    // explicit renderQueue replaces it: a file with only "transparent" true gets 3000.
    material->renderQueue = material->transparent ? kTransparentQueue : kOpaqueQueue;
    if (const JsonValue* color = root.Find("color")) {
        material->color = file.ReadColor(*color, "color");
    }
    if (const JsonValue* renderQueue = root.Find("renderQueue")) {
        material->renderQueue = file.ReadInt(*renderQueue, "renderQueue");
    }
    return material;
}

void RegisterMaterialLoader() { Resources::RegisterLoader<Material>("Material", &Material::Load); }

}  // namespace hl
