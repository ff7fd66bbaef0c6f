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
    static void Reflect(engine::RecordBuilder<GameConfig>& r) {
        r.Field("runningMode", &GameConfig::runningMode)
            .Field("levelCount", &GameConfig::levelCount)
            .Field("androidRateLevel", &GameConfig::androidRateLevel)
            .Field("iOSRateLevel", &GameConfig::iOSRateLevel)
            .Field("timeStepShowInter", &GameConfig::timeStepShowInter)
            .Field("timeStartShowInter", &GameConfig::timeStartShowInter);
    }
};

}  // namespace

GameConfig GameConfig::Load() {
    GameConfig config;
    const auto file = engine::Resources::Find(PATH, {".json"});
    if (!file) {
        engine::Log::ErrorF("Configuration asset {} is missing; using the defaults", PATH);
        return config;
    }
    const std::string shown = std::string(PATH) + ".json";
    try {
        const auto doc = engine::ReadJsonFile(*file, shown);
        engine::RecordInfo info{"GameConfig", {}};
        engine::RecordBuilder<GameConfig> builder(info);
        ConfigRecord::Reflect(builder);
        std::vector<engine::CompileContext::Node> noNodes;
        engine::CompileContext ctx(shown, noNodes);
        std::vector<engine::GameObject*> noObjects;
        engine::InstantiateContext ic(noObjects);
        GameConfig loaded;
        engine::CompileRecord(info, doc, ctx)(&loaded, ic);
        if (loaded.levelCount < 1) throw engine::LoadError(shown, "$.levelCount", "must be at least 1");
        return loaded;
    } catch (const engine::LoadError& e) {
        engine::Log::ErrorF("Configuration asset broken: {}; using the defaults", e.what());
    }
    return config;
}

}  // namespace Torvane::Dralen
