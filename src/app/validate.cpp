/*
 * Runs every check over one asset folder and prints what it finds as error and warning lines,
 * ending in a count. The folder itself is checked first and ends the run if it fails. Then
 * templates and skeletons are loaded file by file, followed by the settings files, the texts and
 * the unused sprites. All steps add to the same counters, and only the error count decides the
 * exit code.
 */
#include "app/validate.h"

#include <cstdio>
#include <filesystem>

#include "app/game_boot.h"
#include "app/validate_data.h"
#include "app/validate_sprites.h"
#include "app/validate_texts.h"
#include "app/validate_ui.h"
#include "engine/engine_types.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "game/core/level_wiring.h"
#include "skeleton/skeleton_loader.h"

namespace app {
namespace {

// Enough to see what went wrong with a file, few enough to read.
constexpr size_t kErrorsShownPerFile = 20;

}  // namespace

int Validate(const std::string& assetDir) {
    namespace fs = std::filesystem;
    engine::Log::SetEcho(false);
    // Set before the loops below, which hand the loaders paths relative to this root.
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
    // Only the folder check has run by now, so an error here means there is nothing to walk.
    if (errors > 0) {
        std::printf("0 file(s) checked, %d error(s), 0 warning(s)\n", errors);
        return 1;
    }
    // A file's errors, up to a limit: past it, one line counts the rest.
    const auto reportFile = [&](const std::string& file, const std::vector<std::string>& problems) {
        // With 23 problems, 20 are printed and one line says 3 more; the counter still rises by
        // 23.
        for (size_t i = 0; i < problems.size() && i < kErrorsShownPerFile; ++i) report(problems[i]);
        if (problems.size() > kErrorsShownPerFile) {
            const size_t more = problems.size() - kErrorsShownPerFile;
            std::printf("error: %s: and %zu more error(s)\n", file.c_str(), more);
            errors += static_cast<int>(more);
        }
    };
    for (const char* folder : {"Scenes", "LevelNormal", "Prefabs", "Skeletons"}) {
        const bool level = std::string_view(folder) == "LevelNormal";
        std::error_code ec;
        // Given an error code, a folder that cannot be opened yields an end iterator, so it is
        // passed over instead of throwing.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(assetDir) / folder, ec)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            // Lexically: a link must not be followed here, the loader refuses one that leaves the root.
            const std::string path = (entry.path().lexically_relative(assetDir).parent_path() / entry.path().stem()).generic_string();
            // Counted before loading, so a broken file is in the total too. For
            // LevelNormal/Level3.json `path` is now LevelNormal/Level3, and messages put the
            // extension back.
            ++checked;
            if (std::string_view(folder) == "Skeletons") {
                try {
                    const auto data = skeleton::LoadSkeletonData(path);
                    // Thrown into the handler just below, so an unreadable skeleton is reported in
                    // the same form as a malformed one.
                    if (!data) throw engine::LoadError(path, "$", "cannot be read");
                    for (const std::string& problem : CheckSkeletonImages(*data, path + ".json")) report(problem);
                } catch (const engine::LoadError& e) {
                    report(e.what());
                }
                continue;
            }
            const engine::Template::Checked checkedFile = engine::Template::LoadChecked(path);
            std::vector<std::string> problems;
            for (const engine::LoadError& e : checkedFile.errors) problems.push_back(e.what());
            // Loading errors stay in the list even when there is a template; without one, the
            // content checks are skipped.
            if (const auto& loaded = checkedFile.loaded) {
                const auto add = [&](const std::vector<std::string>& found) {
                    for (const std::string& problem : found) problems.push_back(loaded->file() + ": " + problem);
                };
                for (const std::string& problem : CheckTemplate(*loaded)) problems.push_back(problem);
                if (level) add(Torvane::Dralen::CheckStageLogic(*loaded));
                if (level || std::string_view(folder) == "Scenes") add(CheckUiTrees(*loaded, level));
                if (level)
                    for (const std::string& problem : Torvane::Dralen::CheckLevelWiring(*loaded)) {
                        // Printed at once, so a level's warnings come before its errors and do not
                        // count towards the limit per file.
                        std::printf("warning: %s: %s\n", loaded->file().c_str(), problem.c_str());
                        ++warnings;
                    }
            }
            reportFile(path + ".json", problems);
        }
    }
    const SettingsCheck settings = CheckSettingsFiles(assetDir);
    checked += settings.checked;
    for (const std::string& problem : settings.errors) report(problem);
    for (const TextProblem& problem : CheckTexts(assetDir)) {
        std::printf("%s: %s\n", problem.error ? "error" : "warning", problem.text.c_str());
        ++(problem.error ? errors : warnings);
    }
    for (const std::string& unused : UnusedSprites(assetDir)) {
        std::printf("warning: %s\n", unused.c_str());
        ++warnings;
    }
    std::printf("%d file(s) checked, %d error(s), %d warning(s)\n", checked, errors, warnings);
    return errors == 0 ? 0 : 1;
}

}  // namespace app
