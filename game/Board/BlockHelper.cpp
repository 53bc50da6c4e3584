/*
 * Turns a colour into its name, the name into a resource path, and the path into a loaded
 * material. The three steps build on each other, so renaming a colour here also changes which
 * material file is looked up.
 */
#include "Board/BlockHelper.h"

#include <vector>

#include "engine/content/Resources.h"
#include "engine/graphics/Material.h"

namespace huelink {

std::string BlockHelper::GetNameByColorType(const ColorType colorType) {
    switch (colorType) {
    case ColorType::RED: return "Red";
    case ColorType::GREEN: return "Green";
    case ColorType::YELLOW: return "Yellow";
    case ColorType::PURPLE: return "Purple";
    case ColorType::BLUE: return "Blue";
    case ColorType::PINK: return "Pink";
    case ColorType::ORANGE: return "Orange";
    case ColorType::NONE: return "None";
    case ColorType::HIDDEN: return "Hidden";
    }
    // Reached only by a number that is no enumerator, such as one cast from bad data.
    return "None";
}

std::string BlockHelper::GetMaterialPath(const ColorType colorType, const bool isTransparent) {
    const std::string folder =
        (isTransparent && colorType != ColorType::NONE) ? "Materials/Color/Transparent/" : "Materials/Color/";
    return folder + GetNameByColorType(colorType);
}

std::shared_ptr<hl::Material> BlockHelper::GetMaterialByColor(const ColorType colorType, const bool isTransparent) {
    // Blocks change colour all through a level: each path is spelt once.
    constexpr int kColors = static_cast<int>(ColorType::HIDDEN) + 1;
    // Filled on the first call, two entries per colour: the opaque path, then the transparent one.
    // HIDDEN must stay the highest enumerator, since it sets the length.
    static const std::vector<std::string> paths = [] {
        std::vector<std::string> spelt;
        for (int color = 0; color < kColors; ++color) {
            spelt.push_back(GetMaterialPath(static_cast<ColorType>(color), false));
            spelt.push_back(GetMaterialPath(static_cast<ColorType>(color), true));
        }
        return spelt;
    }();
    const int color = static_cast<int>(colorType);
    if (color < 0 || color >= kColors) {
        return hl::Resources::Load<hl::Material>(GetMaterialPath(colorType, isTransparent));
    }
    // Colour number 3 has its opaque path at index 6 and its transparent one at 7.
    return hl::Resources::Load<hl::Material>(paths[color * 2 + (isTransparent ? 1 : 0)]);
}

}  // namespace huelink
