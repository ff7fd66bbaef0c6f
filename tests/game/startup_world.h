#pragma once
// StartupWorld: a world holding the session start-up objects, over a scratch asset folder, with
// the ad factory and recording analytics configured as the app does.

#include <fstream>
#include <memory>
#include <string>

#include "configured_ad_factory.h"
#include "engine/engine_types.h"
#include "engine/resources.h"
#include "engine/scratch_dir.h"
#include "engine/world.h"
#include "game/analytics/game_analytics.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "game/game_types.h"
#include "game/progress/level_manager.h"
#include "recording_analytics.h"

class StartupWorld {
public:
    // Writes the configuration asset (none when `configJson` is empty) and points the resource root at it.
    explicit StartupWorld(const std::string& configJson = R"({"levelCount": 40})") {
        engine::RegisterEngineTypes();
        Torvane::Dralen::RegisterGameTypes();
        std::filesystem::create_directories(assets_ / "0GameConfig");
        if (!configJson.empty()) std::ofstream(assets_ / "0GameConfig/GameConfig.json") << configJson;
        engine::Resources::SetRoot(assets_.Path());
        ConfiguredAdFactory();
        Torvane::Analytics::GameAnalytics::Configure({analytics_, attribution_, "device-1"});
    }

    // Creates the start-up objects in their required order and runs the first frame.
    void Start() {
        world_ = std::make_unique<engine::World>();
        world_->CreateObject("GameConfigManager")->AddComponent<Torvane::Dralen::GameConfigManager>();
        world_->CreateObject("GameManager")->AddComponent<Torvane::Dralen::GameManager>();
        world_->CreateObject("LevelManager")->AddComponent<Torvane::Dralen::LevelManager>();
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world_->Step(1.0f / 60.0f);
    }
    // Ends the run, as closing the game does.
    void Stop() { world_.reset(); }

    engine::World& world() { return *world_; }
    Torvane::Dralen::GameManager& manager() { return *Torvane::Dralen::GameManager::instance; }
    Torvane::Dralen::LevelManager& levels() { return *Torvane::Dralen::LevelManager::instance; }
    const ScratchDir& assets() const { return assets_; }

private:
    ScratchDir assets_;
    RecordingAnalytics analytics_;
    RecordingAttribution attribution_;
    std::unique_ptr<engine::World> world_;
};
