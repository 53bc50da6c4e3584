#pragma once

#include <string>

#include "engine/render/PixelImage.h"

namespace hl {

// Writes the image as a PNG file, whole or not at all (no part of a file is
// left when the disk refuses); false with a reason naming the file.
bool WritePng(const std::string& path, const PixelImage& image, std::string& error);

// Reads a PNG (or any image SDL2_image knows) as RGBA; false with a reason.
bool ReadImage(const std::string& path, PixelImage& image, std::string& error);

}  // namespace hl
