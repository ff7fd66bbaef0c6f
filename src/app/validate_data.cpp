/*
 * Supplies checks that return their findings as lists of messages and leave printing and counting
 * to the caller. Exceptions from the game's own readers are caught and turned into messages, so a
 * check goes on to its next item after a broken one. An empty list means that nothing was found.
 */
#include "app/validate_data.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <set>

#include "app/game_boot.h"
#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/resources.h"
#include "engine/sprite.h"
#include "engine/template.h"
#include "game/core/game_config.h"
#include "game/core/main_scene_check.h"
#include "services/ad_settings.h"
#include "services/config_reader.h"
#include "services/service_simulation.h"
#include "skeleton/skeleton_data.h"

namespace app {

namespace fs = std::filesystem;

std::vector<std::string> CheckAssetFolder(const fs::path& assetDir) {
    // The overloads taking an error code return false instead of throwing, so a path that cannot
    // be queried also ends as a message. The tests go from general to specific and the first
    // failure is the only one returned.
    std::error_code ec;
    if (!fs::exists(assetDir, ec)) return {fmt::format("{}: no such folder", assetDir.string())};
    if (!fs::is_directory(assetDir, ec)) return {fmt::format("{}: not a folder (validate takes the asset folder)", assetDir.string())};
    if (!fs::is_regular_file(assetDir / (std::string(kMainScene) + ".json"), ec))
        return {fmt::format("{}: no main scene {}.json: not an asset folder", assetDir.string(), kMainScene)};
    return {};
}

SettingsCheck CheckSettingsFiles(const fs::path& assetDir) {
    SettingsCheck check;
    // Counts the file, then runs its reader in a try block of its own, so a broken file does not
    // keep the following ones from being read.
    const auto attempt = [&](auto read) {
        ++check.checked;
        try {
            read();
        } catch (const engine::LoadError& e) {
            check.errors.push_back(e.what());
        } catch (const services::ConfigError& e) {
            check.errors.push_back(e.what());
        }
    };
    attempt([&] {
        // Serves both as the path below the asset folder and as the name shown in messages.
        const std::string shown = std::string(Torvane::Dralen::GameConfig::PATH) + ".json";
        Torvane::Dralen::GameConfig::Parse(engine::ReadJsonFile(assetDir / shown, shown), shown);
    });
    attempt([&] { services::LoadServiceSimulation(assetDir / "0GameConfig/ServiceSimulation.json"); });
    attempt([&] {
        const fs::path file = assetDir / "0GameConfig/AdSettings.json";
        // A missing file is raised as a ConfigError so that `attempt` records it like a broken
        // one.
        if (!fs::exists(file)) throw services::ConfigError(file.string() + ": no such file");
        services::LoadAdSettings(file);
    });
    return check;
}

std::vector<std::string> CheckTemplate(const engine::Template& loaded) {
    std::vector<std::string> problems;
    // Only the main scene has further rules here; for other templates the list is empty.
    if (loaded.path() == kMainScene)
        for (const std::string& problem : Torvane::Dralen::CheckMainScene(loaded)) problems.push_back(loaded.file() + ": " + problem);
    return problems;
}

std::vector<std::string> CheckSkeletonImages(const skeleton::SkeletonData& data, const std::string& file) {
    std::vector<std::string> problems;
    std::set<std::string> seen;
    for (const skeleton::Skin& skin : data.skins)
        for (const skeleton::Attachment& attachment : skin.attachments) {
            // An image is checked once for the whole skeleton, across skins. If two attachments
            // share a missing image, one message appears and names the first of them.
            if (!seen.insert(attachment.image).second) continue;
            const std::string where = fmt::format("{}: skin \"{}\", attachment \"{}\"", file, skin.name, attachment.name);
            try {
                // The two failures differ: a null result means the image was not found, a
                // LoadError that it was found but could not be loaded.
                if (!engine::Resources::Load<engine::Sprite>(attachment.image))
                    problems.push_back(fmt::format("{}: missing image '{}'", where, attachment.image));
            } catch (const engine::LoadError& e) {
                problems.push_back(fmt::format("{}: image '{}' is broken: {}", where, attachment.image, e.what()));
            }
        }
    return problems;
}

}  // namespace app
