#include "engine/render/FontSettings.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace hl {

const char* SystemFontPath() {
    return "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}

std::string ChooseFontPath(const std::string& contentDir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = fs::path(contentDir) / "Fonts";
    std::vector<std::string> fonts;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const fs::path& file = it->path();
        if (it->is_regular_file(error) && file.extension() == ".ttf") {
            fonts.push_back(file.string());
        }
    }
    if (fonts.empty()) {
        return SystemFontPath();
    }
    std::sort(fonts.begin(), fonts.end());
    return fonts.front();
}

}  // namespace hl
