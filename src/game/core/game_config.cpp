/*
 * Turns the JSON configuration asset into a GameConfig. Load finds and reads the file and hands
 * the document to Parse, which applies the field table in ConfigRecord to a default-constructed
 * record. Parse lets a LoadError out, while Load logs it and answers with the defaults, so a
 * broken asset does not stop the start-up.
 */
#include "game/core/game_config.h"

#include <nlohmann/json.hpp>

#include "engine/codecs.h"
#include "engine/json_read.h"
#include "engine/log.h"
#include "engine/resources.h"

namespace engine {
template <>
struct EnumNames<Torvane::Dralen::RunningMode> {
    static constexpr std::array values{std::pair{Torvane::Dralen::RunningMode::Production, "Production"},
                                       std::pair{Torvane::Dralen::RunningMode::StageBuilding, "StageBuilding"}};
};
}  // namespace engine

namespace Torvane::Dralen {
namespace {

struct ConfigRecord {
    // Ties each JSON key to its member. The time bounds are in seconds, so 86400 is one day.
    static void Reflect(engine::RecordBuilder<GameConfig>& r) {
        r.Field("runningMode", &GameConfig::runningMode)
            .Field("levelCount", &GameConfig::levelCount, engine::FieldRange{1, GameConfig::kMaxLevels})
            .Field("androidRateLevel", &GameConfig::androidRateLevel, engine::FieldRange{1, GameConfig::kMaxLevels})
            .Field("iOSRateLevel", &GameConfig::iOSRateLevel, engine::FieldRange{1, GameConfig::kMaxLevels})
            .Field("timeStepShowInter", &GameConfig::timeStepShowInter, engine::FieldRange{0, 86400})
            .Field("timeStartShowInter", &GameConfig::timeStartShowInter, engine::FieldRange{0, 86400});
    }
};

}  // namespace

GameConfig GameConfig::Parse(const nlohmann::json& document, const std::string& file) {
    engine::RecordInfo info{"GameConfig", {}};
    engine::RecordBuilder<GameConfig> builder(info);
    ConfigRecord::Reflect(builder);
    // The record holds only an enum and integers, with no references to nodes or objects, so both
    // contexts get empty lists.
    std::vector<engine::CompileContext::Node> noNodes;
    engine::CompileContext ctx(file, noNodes);
    std::vector<engine::GameObject*> noObjects;
    engine::InstantiateContext ic(noObjects);
    GameConfig loaded;
    // CompileRecord gives back a function that is run on the local record at once; if either step
    // throws, the caller never sees a half-filled configuration.
    engine::CompileRecord(info, document, ctx)(&loaded, ic);
    return loaded;
}

GameConfig GameConfig::Load() {
    const std::string shown = std::string(PATH) + ".json";
    try {
        const auto file = engine::Resources::Find(PATH, {".json"});
        if (!file) {
            engine::Log::ErrorF("Configuration asset {} is missing; using the defaults", PATH);
            return {};
        }
        return Parse(engine::ReadJsonFile(*file, shown), shown);
    } catch (const engine::LoadError& e) {
        engine::Log::ErrorF("Configuration asset broken: {}; using the defaults", e.what());
    }
    return {};
}

}  // namespace Torvane::Dralen
