#pragma once
// The checks of `dralen validate` beyond each template loading cleanly: the asset folder itself, the
// configuration, services and ad settings files, the main scene's singletons and skeletons' images.

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Template;
}
namespace skeleton {
struct SkeletonData;
}

namespace app {

// "<dir>: ..." when `assetDir` is not a folder (missing, or a file); nothing otherwise.
std::vector<std::string> CheckAssetFolder(const std::filesystem::path& assetDir);

// Reads the three files under 0GameConfig/ as the game does; one message per broken or missing file.
struct SettingsCheck {
    int checked = 0;
    std::vector<std::string> errors;
};
SettingsCheck CheckSettingsFiles(const std::filesystem::path& assetDir);

// Problems of a loaded template beyond its own loading: the main scene's singletons.
std::vector<std::string> CheckTemplate(const engine::Template& loaded);

// One message per attachment whose image is missing or broken.
std::vector<std::string> CheckSkeletonImages(const skeleton::SkeletonData& data, const std::string& file);

}  // namespace app
