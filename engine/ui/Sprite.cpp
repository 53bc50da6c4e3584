#include "engine/ui/Sprite.h"

#include <filesystem>
#include <system_error>

#include "engine/content/ContentError.h"
#include "engine/content/Resources.h"

namespace hl {

namespace {

std::shared_ptr<Sprite> LoadSprite(const std::string& path) {
    const std::filesystem::path file = Resources::Resolve(path, ".png");
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) {
        throw ContentError(path + ": no image " + path + ".png");
    }
    return std::make_shared<Sprite>(Sprite{path, file.string()});
}

}  // namespace

void RegisterSpriteLoader() {
    Resources::RegisterLoader<Sprite>("Sprite", [](const std::string& path) { return LoadSprite(path); });
}

}  // namespace hl
