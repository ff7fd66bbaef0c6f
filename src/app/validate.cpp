/*
 * Runs the asset checks in sequence, prints each problem as it is found and turns the error count
 * into the exit code. The folder check comes first and ends the run if it fails. Then the
 * templates and skeletons are loaded one by one, followed by the settings files, the texts and the
 * unused sprites. A load failure is caught per file, so one broken file does not hide the problems
 * of the next.
 */
#include "app/validate.h"

#include <cstdio>
#include <filesystem>

#include "app/game_boot.h"
#include "app/validate_data.h"
#include "app/validate_sprites.h"
#include "app/validate_texts.h"
#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "game/core/level_wiring.h"
#include "skeleton/skeleton_loader.h"

namespace app {

int Validate(const std::string& assetDir) {
    namespace fs = std::filesystem;
    engine::Log::SetEcho(false);
    // The root and the type and layer registrations come before the first load, because the
    // loaders below are given paths relative to that root.
    engine::Resources::SetRoot(assetDir);
    engine::RegisterEngineTypes();
    RegisterGameLayers();
    int errors = 0;
    int warnings = 0;
    int checked = 0;
    const auto report = [&errors](const std::string& problem) {
        std::printf("error: %s\n", problem.c_str());
        ++errors;
    };
    for (const std::string& problem : CheckAssetFolder(assetDir)) report(problem);
    // Stops here, since in a wrong folder the later checks would only add errors about files that
    // are not there.
    if (errors > 0) {
        std::printf("0 file(s) checked, %d error(s), 0 warning(s)\n", errors);
        return 1;
    }
    for (const char* folder : {"Scenes", "LevelNormal", "Prefabs", "Skeletons"}) {
        std::error_code ec;
        // With the error code, a folder that cannot be opened gives an empty loop and no
        // exception.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(assetDir) / folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Lexically: a link must not be followed here, the loader refuses one that leaves the root.
            const std::string path = (entry.path().lexically_relative(assetDir).parent_path() / entry.path().stem()).generic_string();
            // Counted before loading, so a file that fails is in the total as well.
            ++checked;
            try {
                if (std::string_view(folder) == "Skeletons") {
                    const auto data = skeleton::LoadSkeletonData(path);
                    // A null result is thrown as a LoadError to take the same way out as a
                    // malformed file: one report, then on to the next.
                    if (!data) throw engine::LoadError(path, "$", "cannot be read");
                    for (const std::string& problem : CheckSkeletonImages(*data, path + ".json")) report(problem);
                    continue;
                }
                auto loaded = engine::Template::Load(path);
                if (!loaded) throw engine::LoadError(path, "$", "cannot be read");
                for (const std::string& problem : CheckTemplate(*loaded)) report(problem);
                // Wiring problems are printed as warnings and leave the exit code alone.
                if (std::string_view(folder) == "LevelNormal")
                    for (const std::string& problem : Torvane::Dralen::CheckLevelWiring(*loaded)) {
                        std::printf("warning: %s: %s\n", loaded->file().c_str(), problem.c_str());
                        ++warnings;
                    }
            } catch (const engine::LoadError& e) {
                report(e.what());
            }
        }
    }
    const SettingsCheck settings = CheckSettingsFiles(assetDir);
    checked += settings.checked;
    for (const std::string& problem : settings.errors) report(problem);
    for (const TextProblem& problem : CheckTexts(assetDir)) {
        std::printf("%s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
        // Both arms are int variables, so the increment lands on whichever is chosen.
        ++(problem.error ? errors : warnings);
    }
    for (const std::string& unused : UnusedSprites(assetDir)) {
        std::printf("warning: %s\n", unused.c_str());
        ++warnings;
    }
    std::printf("%d file(s) checked, %d error(s), %d warning(s)\n", checked, errors, warnings);
    // Five warnings and no error still return 0.
    return errors == 0 ? 0 : 1;
}

}  // namespace app
