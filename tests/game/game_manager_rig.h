#pragma once
// A world with a running GameManager (and a ReviewClient beside it), its services configured as the
// app configures them: the shared ad factory, recording analytics and attribution, an in-memory store.

#include <gtest/gtest.h>

#include "configured_ad_factory.h"
#include "engine/game_object.h"
#include "engine/log.h"
#include "engine/resources.h"
#include "engine/world.h"
#include "game/analytics/game_analytics.h"
#include "game/analytics/review_client.h"
#include "game/core/game_config_manager.h"
#include "game/core/game_manager.h"
#include "in_memory_prefs.h"
#include "recording_analytics.h"

class GameManagerRig : public testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetEcho(false);
        engine::Log::Clear();
        engine::Resources::SetRoot(DRALEN_ASSETS);
        ConfiguredAdFactory();
        Torvane::Analytics::GameAnalytics::Configure({analytics, attribution, "device-7"});
    }
    void TearDown() override {
        engine::Log::Clear();
        engine::Log::SetEcho(true);
    }

    // The first scene's start-up: configuration, then the game manager, then one frame.
    Torvane::Dralen::GameManager& StartGame(Torvane::Dralen::RunningMode mode = Torvane::Dralen::RunningMode::Production) {
        world.CreateObject("GameConfigManager")->AddComponent<Torvane::Dralen::GameConfigManager>()->gameconfig.runningMode = mode;
        engine::GameObject* host = world.CreateObject("GameManager");
        host->SetActive(false);  // both components are in place before either wakes
        auto* manager = host->AddComponent<Torvane::Dralen::GameManager>();
        reviewClient = host->AddComponent<Torvane::Dralen::ReviewClient>();
        host->SetActive(true);
        world.Step(1 / 60.f);
        return *manager;
    }

    InMemoryPrefs prefs;
    RecordingAnalytics analytics;
    RecordingAttribution attribution;
    engine::World world;
    Torvane::Dralen::ReviewClient* reviewClient = nullptr;
};
