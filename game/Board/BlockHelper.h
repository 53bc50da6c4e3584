#pragma once

#include <memory>
#include <string>

#include "Models/ColorType.h"

namespace hl {
class Material;
}

namespace huelink {

// Colour names and colour materials of the board.
class BlockHelper {
public:
    BlockHelper() = delete;
    static std::string GetNameByColorType(ColorType colorType);
    // "Materials/Color/Transparent/{name}" when transparent and not NONE,
    // else "Materials/Color/{name}".
    static std::string GetMaterialPath(ColorType colorType, bool isTransparent);
    static std::shared_ptr<hl::Material> GetMaterialByColor(ColorType colorType, bool isTransparent);
};

}  // namespace huelink
