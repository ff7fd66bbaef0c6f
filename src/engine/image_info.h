#pragma once
// Reads the pixel size of an image file from its header (PNG) or root element (SVG), without decoding it.

#include <filesystem>
#include <optional>

#include "engine/math.h"

namespace engine {

// Width and height in pixels, or null when the file is missing or not a PNG or SVG with a size.
std::optional<Vec2> ReadImageSize(const std::filesystem::path& file);

}  // namespace engine
