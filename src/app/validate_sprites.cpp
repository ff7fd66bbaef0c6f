#include "app/validate_sprites.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <map>
#include <set>

#include "engine/json_read.h"
#include "engine/load_error.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kSpriteFolder = "Sprites/";

// Every string in a document that names a sprite resource.
void CollectSpriteNames(const nlohmann::json& value, std::set<std::string>& out) {
    if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.starts_with(kSpriteFolder)) out.insert(text);
    } else if (value.is_structured()) {
        for (const auto& child : value) CollectSpriteNames(child, out);
    }
}

}  // namespace

std::vector<std::string> UnusedSprites(const fs::path& assetDir) {
    std::map<std::string, fs::path> pictures;  // resource path -> file
    std::error_code ec;
    for (const auto& entry : fs::recursive_directory_iterator(assetDir / kSpriteFolder, ec)) {
        const auto ext = entry.path().extension();
        if (!entry.is_regular_file() || (ext != ".svg" && ext != ".png")) continue;
        const fs::path relative = entry.path().lexically_relative(assetDir);
        pictures[(relative.parent_path() / relative.stem()).generic_string()] = relative;
    }
    std::set<std::string> named;
    for (const auto& entry : fs::recursive_directory_iterator(assetDir, ec)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Read as every loader reads (bounded depth, for the recursion below); a document that does not
        // parse is reported by the loaders' own checks.
        try {
            CollectSpriteNames(engine::ReadJsonFile(entry.path(), entry.path().string()), named);
        } catch (const engine::LoadError&) {}
    }
    std::vector<std::string> unused;
    for (const auto& [name, file] : pictures)
        if (!named.contains(name))
            unused.push_back(fmt::format("{}: no scene, level, prefab or skeleton uses this sprite", file.generic_string()));
    return unused;
}

}  // namespace app
