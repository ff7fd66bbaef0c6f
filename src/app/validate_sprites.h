#pragma once
// Pictures that nothing in the authored data names: art left behind when a level changed.

#include <filesystem>
#include <string>
#include <vector>

namespace app {

// One line for each picture under Sprites/ that no scene, level, prefab or skeleton names.
std::vector<std::string> UnusedSprites(const std::filesystem::path& assetDir);

}  // namespace app
