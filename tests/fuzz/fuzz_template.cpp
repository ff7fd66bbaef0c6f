// The template and level loader: any text must load, or be refused with a LoadError.

#include <nlohmann/json.hpp>

#include "app/game_boot.h"
#include "app/validate_data.h"
#include "engine/engine_types.h"
#include "engine/json_read.h"
#include "engine/load_error.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/template.h"
#include "fuzz/fuzz_input.h"
#include "game/core/level_wiring.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetEcho(false);
    engine::Resources::SetRoot(DRALEN_ASSETS);
    engine::RegisterEngineTypes();
    app::RegisterGameLayers();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // As a level, and as the main scene: both paths add checks of their own.
        for (const char* path : {"LevelNormal/Level1", "Scenes/Main"}) {
            const auto loaded = engine::Template::Parse(engine::ParseJson(AsText(data, size), "fuzz.json"), "fuzz.json", path);
            Torvane::Dralen::CheckLevelWiring(*loaded);
            app::CheckTemplate(*loaded);
        }
    } catch (const engine::LoadError&) {}
    return 0;
}
